#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Nuclide notation as a student types it: "U-238", "238U", "²³⁸U",
// "uranium-238", "U238", "Tc-99m", "99mTc"; the particles "n", "p", "e-" or
// "β-", "e+" or "β+", "α" (or "He-4"), "γ", and "d", "t" for the hydrogen
// isotopes. Letter case of element names and symbols is free ("co-60",
// "URANIUM-238"), and the name may be in any language Vorelle speaks
// ("Uran-235", "carbone-14", "uranio-235"); a symbol and number without a dash ("U238", "C14") is read
// only as a nuclide the table holds, since "H2" or "C60" is a formula.
namespace nuclides {

// Neutrino is the electron neutrino νe, Antineutrino its antiparticle ν̄e
// (typed also "v", "nu", "antinu", "nubar"; see namedParticle()).
enum class ParticleKind { Nucleus, Neutron, Proton, Electron, Positron, Alpha, Gamma, Neutrino, Antineutrino };

struct Particle {
    ParticleKind kind = ParticleKind::Nucleus;
    int z = 0;       // charge number as conserved in a nuclear equation: e- −1, e+ +1, n 0, p 1, α 2
    int a = 0;       // mass number: e-, e+, γ 0
    int isomer = 0;  // 1 for "m", 2 for "n" after the mass number
};

// The particle the text names, blanks around it allowed; none when it is no
// nuclide notation (a chemical formula such as "H2O" or "CO2" included).
std::optional<Particle> parseParticle(QStringView text);

// The text for people: "U-238", "Tc-99m", "n", "p", "e⁻", "e⁺", "α", "γ", "νe", "ν̄e".
// A nucleus of an element beyond the table gets "Z=120, A=300".
QString particleText(const Particle& particle);

// The atomic number of an element symbol ("U") or name in any language
// Vorelle speaks ("uranium", "Uran", "carbone", any letter case); none when it is neither.
std::optional<int> elementNumber(QStringView symbolOrName);

} // namespace nuclides
