// The words of the element records' values that a translator translates:
// classifications, phases, colours and half-lives, each exactly as the records
// write it (a test checks that every record's value is one of them). Marked
// here for lupdate; elements::shownLine() looks them up in the context "ElementValue".

#include "core/elements/elementtexts.h"

#include <QtGlobal>

namespace elements {

// clang-format off
const char* const kValueWords[] = {
    // Classification:
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "non-metal"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "noble gases"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "Alkali metals"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "alkaline earth metals"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "metalloids"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "nonmetals"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "Nonmetals, chalcogens"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "halogens"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "alkali metals"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "poor metals"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "transition metals"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "transition metals "),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "presumably poor metals"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "presumably halogens"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "lanthanides"),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "lanthanides "),
    //: a classification of an element in the detail panel
    QT_TRANSLATE_NOOP("ElementValue", "actinides"),
    // Phase:
    //: the phase of an element at room temperature
    QT_TRANSLATE_NOOP("ElementValue", "gas"),
    //: the phase of an element at room temperature
    QT_TRANSLATE_NOOP("ElementValue", "soild"),
    //: the phase of an element at room temperature
    QT_TRANSLATE_NOOP("ElementValue", "solid"),
    //: the phase of an element at room temperature
    QT_TRANSLATE_NOOP("ElementValue", "liquid"),
    //: the phase of an element at room temperature
    QT_TRANSLATE_NOOP("ElementValue", "probably liquid"),
    //: the phase of an element at room temperature
    QT_TRANSLATE_NOOP("ElementValue", "presumably a solid"),
    //: the phase of an element at room temperature
    QT_TRANSLATE_NOOP("ElementValue", "presumably a gas"),
    // Color:
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "colorless"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery white/grey"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "white-gray metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "black-brown"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "black (graphite),colorless (diamond)"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "pale yellow"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery white metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "shiny gray"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "dark gray with a bluish tinge"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "waxy white/ red/black/ colorless"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "lemon yellow"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "yellowish green"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery white"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery gray-white metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silver-gray metal"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "lustrous metallic with a grayish tinge"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "metallic gray"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "lustrous, metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "metallic pinkish red"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "bluish pale gray"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "grayish white"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "gray metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "gas/liquid: red-brown solid: metallic luster"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "gray white"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "shiny gray metal"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "lustrous white metal"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery bluish-gray metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery lustrous gray"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "violet-dark gray, lustrous"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery gold"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery gray"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "gray steel"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "gray blue"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "grayish white, lustrous"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery, blue cast"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "metallic yellow"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "bluish white"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "lustrous silver"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "metallic (presumed)"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "unknown"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", ", probably silvery white or  gray"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "probably silvery white or metallic gray"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "unknown, probably colorless"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery white, yellowish tinge"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "metallic"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery, often with black tarnish"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "bright, silvery metallic luster"),
    //: the colour of an element
    QT_TRANSLATE_NOOP("ElementValue", "silvery gray metallic"),
    // Half Life:
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "31P is stable with 16 neutrons, 32P = 14.28 d, 33P = 25.3 d "),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "Most copper radioisotopes have half lives of minutes or less; the longest lived, 67Cu, has a half life of 61.8 hours"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "97Tc = 4.21 million years, 98Tc = 4.2 million years, 99Tc = 211,100 years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "4×10 to the 14th power, years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "It's half life is so long it is considered stable."),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "209Bi = 2.01×10 to the 19th power, years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "209Po = 124 years, 210Po = 138.4 days"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "222Rn = 3.82 days"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "223Fr = 22 minutes"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "226Ra = 1600 years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "48 minutes"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "268Db = about 1 day"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "271Sg = about 2 minutes"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "270Bh = about 1 minute"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "269Hs = about 10 seconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "6 seconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "isotopes mass 279 and 281 are 180 milliseconds and 11.1 seconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "280Rg = 3.6 seconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "285Cn = about 30 seconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "284Nh = about 0.5 seconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "289Fl = about 2 seconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "288Mc = about 90 milliseconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "293Lv = about 60 milliseconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "294Ts = about 80 milliseconds"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "145Pm = 17.7 years, 146Pm = 5.53 years, 147Pm = 2.62 years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "227Ac = 21.77 years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "232Th = 14.05 billion years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "238U = 4.468 billion years, 235U = 704 million years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "237Np = 2.14 million years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "239Pu is 24,110 years. Most stable isotope is 244Pu, with a half-life of about 80 million years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "243Am = 7370 years, 241Am = 432.2 years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "247Cm = 15.6 million years"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "248Cf = 333.5 d, 249Cf = 351 y, 250Cf = 13.08 y, 251Cf = 898 y, 252Cf = 2.645 y, 253Cf = 17.81 d, 254Cf = 60.5 d"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "252Es = 471.7 d, 253Es = 20.47 d, 254Es = 275.7 d, 255Es = 39.8 d"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "257Fm = 100.5 days"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "258Md = 51.5 days"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "253No = 1.7 m, 255No = 3.1 m, 259No = 58 m "),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "266Lr = about 11 hours, 262Lr = 3.6 hours"),
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "Half Life The most stable being 247Bk = 1380 years, 248Bk = >9 years, 249Bk = 330 days "),
};
// clang-format on

std::span<const char* const> valueWords()
{
    return kValueWords;
}

} // namespace elements
