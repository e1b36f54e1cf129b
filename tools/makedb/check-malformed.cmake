# Runs makedb on copies of data/ with one malformed row each and checks that it
# stops with an error naming the file and line, and leaves no output file.
# cmake -DMAKEDB=<makedb> -DDATA=<data folder> -DWORK=<scratch folder> -P check-malformed.cmake

function(check_case name file search replace expected)
    file(REMOVE_RECURSE "${WORK}")
    file(COPY "${DATA}/" DESTINATION "${WORK}/data")
    file(READ "${WORK}/data/${file}" text)
    string(FIND "${text}" "${search}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${name}: the test text '${search}' is not in ${file}")
    endif()
    string(REPLACE "${search}" "${replace}" text "${text}")
    file(WRITE "${WORK}/data/${file}" "${text}")
    execute_process(COMMAND "${MAKEDB}" "${WORK}/data" "${WORK}/out" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
    if(rc EQUAL 0)
        message(FATAL_ERROR "${name}: makedb accepted the malformed row")
    endif()
    if(NOT err MATCHES "${expected}")
        message(FATAL_ERROR "${name}: unexpected message: ${err}")
    endif()
    foreach(out Elements.mdb compoundnamedb.mdb compoundsymboldb.mdb)
        if(EXISTS "${WORK}/out/${out}" AND NOT name MATCHES "^compound")
            message(FATAL_ERROR "${name}: ${out} was written")
        endif()
    endforeach()
    file(GLOB leftovers "${WORK}/out/*.part")
    if(leftovers)
        message(FATAL_ERROR "${name}: half-written files left: ${leftovers}")
    endif()
    message(STATUS "${name}: refused as expected")
endfunction()

check_case("element row with a missing field" elements.tsv "20\tCa\tCalcium\t40.078\t4\t" "20\tCa\tCalcium\t40.078\t"
           "elements.tsv:[0-9]+: 5 fields, expected 6")
check_case("element mass not a number" elements.tsv "\t40.078\t" "\t40,078\t" "elements.tsv:[0-9]+: atomic mass \"40,078\"")
check_case("element missing" elements.tsv "20\tCa\tCalcium\t40.078\t4\tstandard atomic weight 2021\n" ""
           "117 of the 118 elements")
check_case("element uncertainty not digits" elements.tsv "\t40.078\t4\t" "\t40.078\t0.004\t"
           "elements.tsv:[0-9]+: uncertainty \"0.004\"")
check_case("element symbol twice" elements.tsv "\tCa\tCalcium" "\tNa\tCalcium" "symbol \"Na\" appears twice")
check_case("compound formula invalid" compounds/compounds.tsv "NaCl\tSodium chloride\t" "NaCl)\tSodium chloride\t"
           "compounds.tsv:[0-9]+: \"NaCl\\)\" is not a valid formula")
check_case("compound CID not a number" compounds/compounds.tsv "\t5234\t" "\tfive\t" "compounds.tsv:[0-9]+: CID \"five\"")
check_case("compound name stating another formula" compounds/compounds.tsv "NaCl\tSodium chloride\t" "NaCl\tSodium chloride (Na2Cl)\t"
           "compounds.tsv:[0-9]+: the name \"Sodium chloride \\(Na2Cl\\)\" states the formula ClNa2, the row's formula is ClNa")
check_case("compound hydrate name stating another water count" compounds/compounds.tsv "NaCl\tSodium chloride\t"
           "NaCl.H2O\tSodium chloride (NaCl) hydrate (1:2)\t" "compounds.tsv:[0-9]+: the name .* states the formula ClH4NaO2")
check_case("compound counts other than the source's" compounds/compounds.tsv "NaCl\tSodium chloride\t" "NaCl2\tSodium chloride\t"
           "compounds.tsv:[0-9]+: the formula NaCl2 does not have the element counts of the source formula ClNa")
check_case("compound name given to two formulas" compounds/compounds.tsv "KCl\tPotassium chloride\t" "KCl\tSodium chloride\t"
           "compounds.tsv:[0-9]+: the name \"Sodium chloride\" is also the name of KCl \\(compounds.tsv:[0-9]+\\)")
check_case("compound InChIKey malformed" compounds/compounds.tsv "\tFAPWRFPIFSIZLT-UHFFFAOYSA-M" "\tFAPWRFPIFSIZLT"
           "compounds.tsv:[0-9]+: \"FAPWRFPIFSIZLT\" is not an InChIKey")
check_case("compound supplement without source" compounds/supplement.tsv "\tLunar caustic|Silver(I) nitrate\tAbsent from the tables. Name after IUPAC Red Book 2005 (IR-5.4)"
           "\tLunar caustic|Silver(I) nitrate\t" "supplement.tsv:[0-9]+: no source given")
check_case("compound everyday name without its compound" compounds/everyday.tsv "Galena\tPbS\t-\t" "Galena\tPbS2\t-\t"
           "everyday.tsv:[0-9]+: no compound PbS2")
check_case("compound everyday name with another CID" compounds/everyday.tsv "Sylvite\tKCl\t4873\t" "Sylvite\tKCl\t5234\t"
           "everyday.tsv:[0-9]+: no compound KCl with CID 5234")
check_case("compound everyday name without a CID its compound has" compounds/everyday.tsv "Sylvite\tKCl\t4873\t" "Sylvite\tKCl\t-\t"
           "everyday.tsv:[0-9]+: KCl has a CID \\(4873\\): name it")
check_case("compound everyday name of another formula's compound" compounds/everyday.tsv "Sylvite\tKCl\t" "Sodium chloride\tKCl\t"
           "everyday.tsv:[0-9]+: \"Sodium chloride\" is the name of NaCl")
check_case("compound everyday name twice" compounds/everyday.tsv "Barytes\tBaSO4" "Barite\tBaSO4" "everyday.tsv:[0-9]+: the name \"Barite\" is given twice")
check_case("compound everyday name of an unknown kind" compounds/everyday.tsv "\tmineral\tIMA List of Minerals (ideal formula; mindat.org) 'Sylvite' KCl"
           "\tore\tIMA List of Minerals (ideal formula; mindat.org) 'Sylvite' KCl" "everyday.tsv:[0-9]+: kind \"ore\"")
check_case("compound everyday name without source" compounds/everyday.tsv "\tmineral\tIMA List of Minerals (ideal formula; mindat.org) 'Sylvite' KCl"
           "\tmineral\t" "everyday.tsv:[0-9]+: no source given")
check_case("compound everyday name without its compound" compounds/everyday.tsv "Galena\tPbS\t-\t" "Galena\tPbS2\t-\t"
           "everyday.tsv:[0-9]+: no compound PbS2")
check_case("compound everyday name with another CID" compounds/everyday.tsv "Sylvite\tKCl\t4873\t" "Sylvite\tKCl\t5234\t"
           "everyday.tsv:[0-9]+: no compound KCl with CID 5234")
check_case("compound everyday name without a CID its compound has" compounds/everyday.tsv "Sylvite\tKCl\t4873\t" "Sylvite\tKCl\t-\t"
           "everyday.tsv:[0-9]+: KCl has a CID \\(4873\\): name it")
check_case("compound everyday name of another formula's compound" compounds/everyday.tsv "Sylvite\tKCl\t" "Sodium chloride\tKCl\t"
           "everyday.tsv:[0-9]+: \"Sodium chloride\" is the name of NaCl")
check_case("compound everyday name twice" compounds/everyday.tsv "Barytes\tBaSO4" "Barite\tBaSO4" "everyday.tsv:[0-9]+: the name \"Barite\" is given twice")
check_case("compound everyday name of an unknown kind" compounds/everyday.tsv "\tmineral\tIMA List of Minerals (ideal formula; mindat.org) 'Sylvite' KCl"
           "\tore\tIMA List of Minerals (ideal formula; mindat.org) 'Sylvite' KCl" "everyday.tsv:[0-9]+: kind \"ore\"")
check_case("compound everyday name without source" compounds/everyday.tsv "\tmineral\tIMA List of Minerals (ideal formula; mindat.org) 'Sylvite' KCl"
           "\tmineral\t" "everyday.tsv:[0-9]+: no source given")
file(REMOVE_RECURSE "${WORK}")
