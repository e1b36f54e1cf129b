#pragma once

// The tables of the shipped reference files, as tools/makedb creates them.
// Compared columns that a user types into compare without regard to letter
// case (NOCASE) and are indexed; the Hill formula is compared letter for
// letter, so that "Co" (cobalt) and "CO" (carbon monoxide) stay apart.
namespace refschema {

inline constexpr const char* kElementsTable =
    "CREATE TABLE tblPeriodic ("
    " Symbol TEXT NOT NULL COLLATE NOCASE,"
    " Atomic_Mass REAL,"
    " Atomic_Number INTEGER NOT NULL,"
    " Name TEXT NOT NULL)";
inline constexpr const char* kElementsIndex = "CREATE INDEX tblPeriodic_Symbol ON tblPeriodic (Symbol)";

// Both compound files share this table; Source says where each row comes from.
inline constexpr const char* kCompoundTable =
    "CREATE TABLE Table1 ("
    " Compound TEXT NOT NULL COLLATE NOCASE,"
    " Compoundname TEXT NOT NULL COLLATE NOCASE,"
    " Hill TEXT NOT NULL COLLATE BINARY,"
    " Source TEXT NOT NULL,"
    " InChIKey TEXT COLLATE BINARY,"  // the standard InChIKey the source gives, NULL where none
    " Skeleton TEXT COLLATE BINARY,"  // its first block: the connectivity, what a structural formula can say
    " Smiles TEXT)";                  // the source's structure as SMILES, NULL where none is known
// compoundnamedb.mdb is searched by formula and by structure, compoundsymboldb.mdb by name.
inline constexpr const char* kFormulaIndexes[] = {
    "CREATE INDEX Table1_Compound ON Table1 (Compound)",
    "CREATE INDEX Table1_Hill ON Table1 (Hill)",
    "CREATE INDEX Table1_Skeleton ON Table1 (Skeleton)",
    "CREATE INDEX Table1_InChIKey ON Table1 (InChIKey)",
};
inline constexpr const char* kNameIndexes[] = {
    "CREATE INDEX Table1_Compoundname ON Table1 (Compoundname)",
};

} // namespace refschema
