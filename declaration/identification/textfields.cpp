/*
 * Describes the form's single text boxes in one static table and filters the keys typed in them. A
 * lookup by control name finds a field's entry, and that entry's Filter picks the branch of
 * filterKey that turns a typed character code into the code to type, or into 0 to drop the key.
 * partnerNameBoxes splits a partner's names into the two halves that are saved as separate boxes.
 */
#include "textfields.h"

#include "claseutil.h"

namespace {

// Character code of Backspace, which the Digit, LegalBasis, Registry and Name filters keep
// explicitly.
constexpr int Backspace = 8;

// Only the unaccented letters pass: an accented Latin-1 code survives a filter that uses this only
// if normalisation has already turned it into one of these.
bool isAsciiLetter(int k)
{
    return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
}

bool isDigit(int k)
{
    return k >= '0' && k <= '9';
}

using F = TextField::Filter;

// Fills the struct in its member order; box2 defaults to 0, so only the partner-name entries,
// which pass it, get a second box.
TextField field(const char *control, int box, int maxLength, bool startsGrey, bool enterMovesOn,
                F filter, bool marksChanges, bool rightButton, int box2 = 0)
{
    return {QString::fromLatin1(control),
            box,
            box2,
            maxLength,
            startsGrey,
            enterMovesOn,
            filter,
            marksChanges,
            rightButton};
}

} // namespace

const QList<TextField> &TextFields::all()
{
    // find returns the first entry with a given name, so each control name must appear only once
    // here.
    static const QList<TextField> fields = {
        field("TxtTelefono", 28, 7, false, true, F::Number, true, true),
        field("TxtNumRuc", 0, 11, false, false, F::None, false, true),
        // The legal basis marks the declaration changed like its neighbours:
        // an edit of it alone must not be lost when the form is left.
        field("TxtBaseLegal", 210, 15, true, true, F::LegalBasis, true, false),
        field("TxtNumOrdenF2119", 220, 8, true, false, F::Number, true, false),
        field("TxtNumOrdenF2305", 224, 8, true, false, F::Number, true, true),
        // A sent copy's order number; its change marks the declaration.
        field("TxtNumOrdenE(0)", 0, 8, false, true, F::Number, false, false),
        field("TxtNumOrdenE(1)", 806, 2, false, true, F::Number, false, false),
        field("TxtActFijAmazonia", 223, 12, false, true, F::Digit, true, true),
        field("TxtOfReg", 280, 15, false, true, F::Registry, true, true),
        field("TxtFicha", 281, 15, false, true, F::Registry, true, true),
        field("TxtFolio", 282, 15, false, true, F::Registry, true, true),
        field("TxtAsiento", 283, 15, false, true, F::Registry, true, true),
        field("TxtNombreA", 815, 15, false, true, F::Name, true, true),
        field("TxtNombreN", 814, 15, false, true, F::Name, true, true),
        field("txtApellidoRL", 817, 15, false, true, F::Name, true, true),
        field("txtNombreRL", 818, 15, false, true, F::Name, true, true),
        // Partner names: rows 1 to 5 run from boxes 518/519 down to 510/511.
        // They take 30 characters once they have the focus.
        field("TxtAccion(10)", 518, 0, false, true, F::Name, true, true, 519),
        field("TxtAccion(11)", 516, 0, false, true, F::Name, true, true, 517),
        field("TxtAccion(12)", 514, 0, false, true, F::Name, true, true, 515),
        field("TxtAccion(13)", 512, 0, false, true, F::Name, true, true, 513),
        field("TxtAccion(14)", 510, 0, false, true, F::Name, true, true, 511),
        field("txtTotalNoSujeto", 0, 0, false, false, F::None, false, false),
    };
    return fields;
}

const TextField *TextFields::find(const QString &control)
{
    for (const TextField &f : all()) {
        if (f.control == control)
            return &f;
    }
    return nullptr;
}

int TextFields::filterKey(TextField::Filter filter, int k, const ClaseUtil &util)
{
    switch (filter) {
    case F::None:
        return k;
    case F::Number:
        return util.FiltraNumero(k, 0, 0, 0);
    case F::Digit:
        // Keeps '0' to '9' and Backspace unchanged; Enter (13), letters and signs give 0.
        return isDigit(k) || k == Backspace ? k : 0;
    case F::LegalBasis: {
        // Lower-case ASCII letters are upper-cased first: 'b' (98) becomes 'B' (66). Then only
        // letters, digits, Backspace and '-' survive, so '/' gives 0.
        const int upper = k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k;
        return isAsciiLetter(upper) || isDigit(upper) || upper == Backspace || upper == '-' ? upper
                                                                                            : 0;
    }
    case F::Registry: {
        // The hyphen is a registry character of its own: it passes before
        // normalisation, which keeps only letters, digits, blank and backspace.
        const int n = k == '-' ? k : util.NormalizaTecla(k);
        return isAsciiLetter(n) || isDigit(n) || n == Backspace || n == '-' ? n : 0;
    }
    case F::Name: {
        // Unlike Registry, the space is kept and '-' goes through NormalizaTecla like any other
        // key.
        const int n = util.NormalizaTecla(k);
        return isAsciiLetter(n) || isDigit(n) || n == Backspace || n == ' ' ? n : 0;
    }
    }
    // Reached only for a Filter value outside the enum; the key is dropped.
    return 0;
}

QPair<QString, QString> TextFields::partnerNameBoxes(const QString &names)
{
    // A 20-character name gives its first 15 characters and its last 5; a name of 15 characters or
    // fewer gives an empty second half, and characters past the 30th are not kept.
    return {names.left(15), names.mid(15, 15)};
}
