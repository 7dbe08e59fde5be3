#include "tests/session/session_texts.h"

#include <array>
#include <string>

namespace {

constexpr char16_t kCyrillicFirst = u'\u0410';  // А
constexpr std::uint32_t kCyrillicCount = 64;    // А to я

// Characters a keyboard or a pasted text may hold beyond digits and letters: signs,
// blanks, a no-break space, full-width and Arabic-Indic digits, a combining accent, the
// replacement character, a few outside the basic plane, control characters, a line
// separator and a private-use character.
const std::array<QString, 23> kOthers = {
    QStringLiteral("-"),      QStringLiteral("+"),      QStringLiteral(" "),
    QStringLiteral("#"),      QStringLiteral("/"),      QStringLiteral("%"),
    QStringLiteral("\u00a0"), QStringLiteral("\u00bd"), QStringLiteral("\u00b2"),
    QStringLiteral("\uff10"), QStringLiteral("\u0663"), QStringLiteral("\u0301"),
    QStringLiteral("\ufffd"), QStringLiteral("\u20ac"), QStringLiteral("\u0451"),
    QStringLiteral("😀"),      QStringLiteral("𝟗"),      QStringLiteral("\u200b"),
    QStringLiteral("\u0001"), QStringLiteral("\u001b"), QStringLiteral("\u007f"),
    QStringLiteral("\u2028"), QStringLiteral("\ue000"),
};

QChar Digit(SessionRandom& random) {
    return QChar(u'0' + static_cast<char16_t>(Below(random, 10)));
}

QString Cyrillic(SessionRandom& random) {
    return QString(QChar(kCyrillicFirst + static_cast<char16_t>(Below(random, kCyrillicCount))));
}

QString Latin(SessionRandom& random) {
    static const QString kLetters = QStringLiteral("aeEzxqQ");
    if (Chance(random, 50)) return QString(kLetters.at(Below(random, kLetters.size())));
    return QString(QChar(u'a' + static_cast<char16_t>(Below(random, 26))));
}

// Any one character, line breaks and tabs included.
QString AnyCharacter(SessionRandom& random) {
    const std::uint32_t k = Below(random, 100);
    if (k < 35) return QString(Digit(random));
    if (k < 45) return QStringLiteral(".");
    if (k < 50) return QStringLiteral(",");
    if (k < 62) return Latin(random);
    if (k < 74) return Cyrillic(random);
    if (k < 78)
        return QString(QChar(Below(random, 3) == 0 ? u'\t' : (Chance(random, 50) ? u'\n' : u'\r')));
    return kOthers[Below(random, kOthers.size())];
}

// A number as people write or copy one: a sign, blanks, a comma, an exponent, many digits.
QString NumberLike(SessionRandom& random) {
    QString text;
    if (Chance(random, 10)) text += QStringLiteral(" ");
    if (Chance(random, 15)) text += Chance(random, 70) ? QStringLiteral("-") : QStringLiteral("+");
    // Now and then a number far longer than any field, as a paste of a whole column.
    const std::uint32_t digits =
        Chance(random, 10) ? 10 + Below(random, 3000) : 1 + Below(random, 6);
    for (std::uint32_t i = 0; i < digits; ++i) text += Digit(random);
    if (Chance(random, 40)) {
        text += Chance(random, 75) ? QStringLiteral(".") : QStringLiteral(",");
        for (std::uint32_t i = Below(random, 4); i > 0; --i) text += Digit(random);
    }
    if (Chance(random, 5)) text += QStringLiteral("e") + QString::number(Below(random, 40));
    if (Chance(random, 5)) text += QStringLiteral("\n") + Digit(random);
    return text;
}

std::uint32_t PasteLength(SessionRandom& random) {
    const std::uint32_t k = Below(random, 100);
    if (k < 40) return 1 + Below(random, 10);
    if (k < 70) return 10 + Below(random, 90);
    if (k < 90) return 100 + Below(random, 900);
    return 1000 + Below(random, 3000);
}

}  // namespace

std::uint32_t Below(SessionRandom& random, std::size_t n) {
    return std::uniform_int_distribution<std::uint32_t>(0,
                                                        static_cast<std::uint32_t>(n - 1))(random);
}

bool Chance(SessionRandom& random, std::uint32_t percent) {
    return Below(random, 100) < percent;
}

QString RandomTypedText(SessionRandom& random) {
    const std::uint32_t k = Below(random, 100);
    if (k < 55) return QString(Digit(random));
    if (k < 65) return QStringLiteral(".");
    if (k < 72) return QStringLiteral(",");
    if (k < 80) return Latin(random);
    if (k < 88) return Cyrillic(random);
    return kOthers[Below(random, kOthers.size())];
}

QString RandomPasteText(SessionRandom& random) {
    const std::uint32_t k = Below(random, 100);
    if (k < 40) return NumberLike(random);
    if (k < 90) {
        QString text;
        for (std::uint32_t n = PasteLength(random); n > 0; --n) text += AnyCharacter(random);
        return text;
    }
    // Bytes as they come: invalid sequences arrive as replacement characters.
    std::string bytes;
    for (std::uint32_t n = PasteLength(random); n > 0; --n) {
        bytes += static_cast<char>(Below(random, 256));
    }
    return QString::fromUtf8(bytes);
}
