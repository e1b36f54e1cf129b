#include "core/balancer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

namespace balancer {
namespace {

using Int = std::int64_t;
using Row = std::vector<Int>;

std::optional<Int> checkedMul(Int a, Int b)
{
    Int r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

std::optional<Int> checkedSub(Int a, Int b)
{
    Int r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

Int gcd(Int a, Int b)
{
    // std::gcd on the magnitudes; INT64_MIN never reaches here (rows are reduced first).
    return std::gcd(a < 0 ? -a : a, b < 0 ? -b : b);
}

// Divides a row by the greatest common divisor of its entries, keeping numbers small.
bool reduce(Row& row)
{
    Int g = 0;
    for (Int v : row) {
        if (v == INT64_MIN)
            return false;
        g = gcd(g, v);
    }
    if (g > 1)
        for (Int& v : row)
            v /= g;
    return true;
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
    std::vector<Row> matrix;
    auto column = [&](std::size_t c) -> const Species& {
        return c < reactants.size() ? reactants[c] : products[c - reactants.size()];
    };
    auto sign = [&](std::size_t c) { return c < reactants.size() ? Int(1) : Int(-1); };
    for (const QString& element : elements) {
        Row row(columns, 0);
        for (std::size_t c = 0; c < columns; ++c) {
            const auto it = column(c).counts.find(element);
            row[c] = it == column(c).counts.end() ? 0 : sign(c) * it->second;
        }
        matrix.push_back(std::move(row));
    }
    Row charge(columns, 0);
    bool charged = false;
    for (std::size_t c = 0; c < columns; ++c) {
        charge[c] = sign(c) * column(c).charge;
        charged = charged || charge[c] != 0;
    }
    if (charged)
        matrix.push_back(std::move(charge));
    return matrix;
}

} // namespace

Result balance(const std::vector<Species>& reactants, const std::vector<Species>& products)
{
    Result result;
    const std::size_t columns = reactants.size() + products.size();
    if (reactants.empty() || products.empty())
        return result;
    std::vector<Row> m = conservationMatrix(reactants, products);
    for (Row& row : m)
        if (!reduce(row))
            return {Outcome::Overflow, {}};

    // Fraction-free elimination to reduced row echelon form over the integers.
    std::vector<std::size_t> pivotColumns;
    std::size_t rank = 0;
    for (std::size_t c = 0; c < columns && rank < m.size(); ++c) {
        std::size_t pivot = rank;
        while (pivot < m.size() && m[pivot][c] == 0)
            ++pivot;
        if (pivot == m.size())
            continue;
        std::swap(m[rank], m[pivot]);
        for (std::size_t r = 0; r < m.size(); ++r) {
            if (r == rank || m[r][c] == 0)
                continue;
            const Int a = m[rank][c];
            const Int b = m[r][c];
            for (std::size_t k = 0; k < columns; ++k) {
                const auto left = checkedMul(m[r][k], a);
                const auto right = checkedMul(m[rank][k], b);
                if (!left || !right)
                    return {Outcome::Overflow, {}};
                const auto difference = checkedSub(*left, *right);
                if (!difference)
                    return {Outcome::Overflow, {}};
                m[r][k] = *difference;
            }
            if (!reduce(m[r]))
                return {Outcome::Overflow, {}};
        }
        pivotColumns.push_back(c);
        ++rank;
    }

    const std::size_t freeCount = columns - rank;
    if (freeCount == 0)
        return result; // only the zero solution
    if (freeCount > 1)
        return {Outcome::Ambiguous, {}};

    // One free column f: set x_f = L (the lcm of the pivots) and solve each
    // pivot row p*x_c + q*x_f = 0, i.e. x_c = -q*L/p.
    std::size_t freeColumn = 0;
    for (std::size_t c = 0; c < columns; ++c)
        if (std::find(pivotColumns.begin(), pivotColumns.end(), c) == pivotColumns.end())
            freeColumn = c;
    Int scale = 1;
    for (std::size_t r = 0; r < rank; ++r) {
        const Int p = m[r][pivotColumns[r]];
        const Int g = gcd(scale, p);
        const auto next = checkedMul(scale / g, p < 0 ? -p : p);
        if (!next)
            return {Outcome::Overflow, {}};
        scale = *next;
    }
    std::vector<Int> x(columns, 0);
    x[freeColumn] = scale;
    for (std::size_t r = 0; r < rank; ++r) {
        const Int p = m[r][pivotColumns[r]];
        const auto product = checkedMul(-m[r][freeColumn], scale / (p < 0 ? -p : p));
        if (!product)
            return {Outcome::Overflow, {}};
        x[pivotColumns[r]] = p < 0 ? -*product : *product;
    }
    Int g = 0;
    for (Int v : x)
        g = gcd(g, v);
    for (Int& v : x)
        v /= g;
    const bool allPositive = std::all_of(x.begin(), x.end(), [](Int v) { return v > 0; });
    const bool allNegative = std::all_of(x.begin(), x.end(), [](Int v) { return v < 0; });
    if (!allPositive && !allNegative)
        return result; // some species would have to vanish or change sides
    if (allNegative)
        for (Int& v : x)
            v = -v;
    return {Outcome::Balanced, std::move(x)};
}

} // namespace balancer
