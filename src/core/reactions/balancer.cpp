#include "core/reactions/balancer.h"

#include <gmpxx.h>

#include <algorithm>
#include <optional>
#include <set>

namespace balancer {
namespace {

using Row = std::vector<mpz_class>;

// Divides a row by the greatest common divisor of its entries, keeping the
// numbers as short as the exact answer allows.
void reduce(Row& row)
{
    mpz_class g = 0;
    for (const mpz_class& v : row)
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), v.get_mpz_t());
    if (g > 1)
        for (mpz_class& v : row)
            mpz_divexact(v.get_mpz_t(), v.get_mpz_t(), g.get_mpz_t());
}

// The conservation matrix: one row per element and one for charge, one column
// per species; products count negatively.
std::vector<Row> conservationMatrix(const std::vector<Species>& reactants, const std::vector<Species>& products)
{
    std::set<QString> elements;
    for (const auto* side : {&reactants, &products})
        for (const Species& s : *side)
            for (const auto& [element, count] : s.counts)
                if (count != 0)
                    elements.insert(element);
    const std::size_t columns = reactants.size() + products.size();
    auto column = [&](std::size_t c) -> const Species& {
        return c < reactants.size() ? reactants[c] : products[c - reactants.size()];
    };
    auto signed_ = [&](std::size_t c, std::int64_t value) {
        const mpz_class v(static_cast<long>(value));
        return c < reactants.size() ? v : mpz_class(-v);
    };
    std::vector<Row> matrix;
    for (const QString& element : elements) {
        Row row(columns, 0);
        for (std::size_t c = 0; c < columns; ++c) {
            const auto it = column(c).counts.find(element);
            if (it != column(c).counts.end())
                row[c] = signed_(c, it->second);
        }
        matrix.push_back(std::move(row));
    }
    Row charge(columns, 0);
    bool charged = false;
    for (std::size_t c = 0; c < columns; ++c) {
        charge[c] = signed_(c, column(c).charge);
        charged = charged || charge[c] != 0;
    }
    if (charged)
        matrix.push_back(std::move(charge));
    return matrix;
}

// Fraction-free elimination to reduced row echelon form: afterwards the first
// `pivots.size()` rows each have a positive entry in their pivot column and a
// zero in every other pivot column; the remaining rows are zero.
std::vector<std::size_t> eliminate(std::vector<Row>& m, std::size_t columns)
{
    std::vector<std::size_t> pivots;
    for (std::size_t c = 0; c < columns && pivots.size() < m.size(); ++c) {
        const std::size_t rank = pivots.size();
        std::size_t pivot = rank;
        while (pivot < m.size() && m[pivot][c] == 0)
            ++pivot;
        if (pivot == m.size())
            continue;
        std::swap(m[rank], m[pivot]);
        if (m[rank][c] < 0)
            for (mpz_class& v : m[rank])
                v = -v;
        for (std::size_t r = 0; r < m.size(); ++r) {
            if (r == rank || m[r][c] == 0)
                continue;
            const mpz_class a = m[rank][c];
            const mpz_class b = m[r][c];
            for (std::size_t k = 0; k < columns; ++k)
                m[r][k] = m[r][k] * a - m[rank][k] * b;
            reduce(m[r]);
        }
        pivots.push_back(c);
    }
    return pivots;
}

// Whether some x with every entry positive satisfies the eliminated system.
// Each pivot row i reads p_i x_{c_i} + sum_k m_ik x_k = 0 over the free
// columns k, so the question is whether free values x_k >= 1 exist with
// -sum_k m_ik x_k >= p_i for every row (scaling makes "> 0" and ">= 1" the
// same). Phase one of the simplex method in exact fractions answers it;
// Bland's rule guarantees that it ends.
bool positiveSolutionExists(const std::vector<Row>& m, const std::vector<std::size_t>& pivots, const std::vector<std::size_t>& freeColumns)
{
    const std::size_t rows = pivots.size();
    const std::size_t f = freeColumns.size();
    // With x_k = 1 + y_k: sum_k g_ik y_k >= b_i, y >= 0, where g_ik = -m_ik and
    // b_i = p_i + sum_k m_ik. A surplus s_i turns each into an equation, and
    // rows with b_i > 0 get an artificial variable to start from.
    std::vector<mpz_class> b(rows);
    std::vector<std::size_t> artificialRows;
    for (std::size_t i = 0; i < rows; ++i) {
        b[i] = m[i][pivots[i]];
        for (std::size_t k : freeColumns)
            b[i] += m[i][k];
        if (b[i] > 0)
            artificialRows.push_back(i);
    }
    if (artificialRows.empty())
        return true; // every x_k = 1 already works

    const std::size_t variables = f + rows + artificialRows.size();
    const std::size_t rhs = variables;
    std::vector<std::vector<mpq_class>> t(rows, std::vector<mpq_class>(variables + 1, 0));
    std::vector<std::size_t> basis(rows);
    std::vector<mpq_class> cost(variables + 1, 0); // reduced costs; cost[rhs] is minus the objective
    for (std::size_t i = 0, a = 0; i < rows; ++i) {
        const bool artificial = b[i] > 0;
        const int sign = artificial ? 1 : -1; // rows with b_i <= 0 are negated so the right side is >= 0
        for (std::size_t k = 0; k < f; ++k)
            t[i][k] = mpz_class(-m[i][freeColumns[k]] * sign);
        t[i][f + i] = -sign;
        t[i][rhs] = mpz_class(b[i] * sign);
        if (artificial) {
            const std::size_t column = f + rows + a++;
            t[i][column] = 1;
            basis[i] = column;
            for (std::size_t j = 0; j <= variables; ++j)
                if (j != column)
                    cost[j] -= t[i][j];
        } else {
            basis[i] = f + i;
        }
    }
    for (;;) {
        std::optional<std::size_t> entering;
        for (std::size_t j = 0; j < variables && !entering; ++j)
            if (cost[j] < 0)
                entering = j;
        if (!entering)
            break;
        const std::size_t e = *entering;
        std::optional<std::size_t> leaving;
        mpq_class best;
        for (std::size_t i = 0; i < rows; ++i) {
            if (t[i][e] <= 0)
                continue;
            const mpq_class ratio = t[i][rhs] / t[i][e];
            if (!leaving || ratio < best || (ratio == best && basis[i] < basis[*leaving])) {
                leaving = i;
                best = ratio;
            }
        }
        if (!leaving)
            break; // unbounded below cannot happen for a sum of nonnegative artificials
        const std::size_t l = *leaving;
        const mpq_class pivot = t[l][e];
        for (mpq_class& v : t[l])
            v /= pivot;
        for (std::size_t i = 0; i < rows; ++i) {
            if (i == l || t[i][e] == 0)
                continue;
            const mpq_class factor = t[i][e];
            for (std::size_t j = 0; j <= variables; ++j)
                t[i][j] -= factor * t[l][j];
        }
        const mpq_class factor = cost[e];
        for (std::size_t j = 0; j <= variables; ++j)
            cost[j] -= factor * t[l][j];
        basis[l] = e;
    }
    return cost[rhs] == 0;
}

// The one balancing when a single column is free: x_free = the least common
// multiple of the pivots, each pivot column solved from its row, then divided
// by the common divisor. Its sign pattern decides whether it is a balancing.
std::optional<std::vector<mpz_class>> onlySolution(const std::vector<Row>& m, const std::vector<std::size_t>& pivots, std::size_t freeColumn,
                                                   std::size_t columns)
{
    mpz_class scale = 1;
    for (std::size_t r = 0; r < pivots.size(); ++r)
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), m[r][pivots[r]].get_mpz_t());
    std::vector<mpz_class> x(columns, 0);
    x[freeColumn] = scale;
    for (std::size_t r = 0; r < pivots.size(); ++r) {
        mpz_class quotient;
        mpz_divexact(quotient.get_mpz_t(), scale.get_mpz_t(), m[r][pivots[r]].get_mpz_t());
        x[pivots[r]] = -m[r][freeColumn] * quotient;
    }
    reduce(x);
    const bool allPositive = std::all_of(x.begin(), x.end(), [](const mpz_class& v) { return v > 0; });
    const bool allNegative = std::all_of(x.begin(), x.end(), [](const mpz_class& v) { return v < 0; });
    if (!allPositive && !allNegative)
        return std::nullopt; // some species would have to vanish or change sides
    if (allNegative)
        for (mpz_class& v : x)
            v = -v;
    return x;
}

} // namespace

Result balance(const std::vector<Species>& reactants, const std::vector<Species>& products)
{
    const std::size_t columns = reactants.size() + products.size();
    if (reactants.empty() || products.empty())
        return {};
    std::vector<Row> m = conservationMatrix(reactants, products);
    for (Row& row : m)
        reduce(row);
    const std::vector<std::size_t> pivots = eliminate(m, columns);
    std::vector<std::size_t> freeColumns;
    for (std::size_t c = 0, p = 0; c < columns; ++c) {
        if (p < pivots.size() && pivots[p] == c)
            ++p;
        else
            freeColumns.push_back(c);
    }
    if (freeColumns.empty())
        return {}; // only the zero solution
    if (freeColumns.size() > 1) {
        // With two or more free columns, one positive balancing has positive
        // neighbours in every free direction: two independent ones exist.
        return {positiveSolutionExists(m, pivots, freeColumns) ? Outcome::Ambiguous : Outcome::Impossible, {}};
    }
    const auto x = onlySolution(m, pivots, freeColumns.front(), columns);
    if (!x)
        return {};
    Result result{Outcome::Balanced, {}};
    for (const mpz_class& v : *x) {
        const std::string digits = v.get_str();
        if (digits.size() > std::size_t(kMaxDigits))
            return {Outcome::Overflow, {}};
        result.coefficients << QString::fromStdString(digits);
    }
    return result;
}

} // namespace balancer
