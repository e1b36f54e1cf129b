// The words of the element records' values that a translator translates:
// classifications, phases, colours and half-life notes without a duration, each exactly as the records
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
    // Half Life: the notes without a duration; halflifenotes.cpp has the others
    //: the half-life of an element's isotopes; keep the figures and isotope numbers
    QT_TRANSLATE_NOOP("ElementValue", "It's half life is so long it is considered stable."),
};
// clang-format on

std::span<const char* const> valueWords()
{
    return kValueWords;
}

} // namespace elements
