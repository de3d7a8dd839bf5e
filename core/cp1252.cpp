/*
 * Converts between Windows-1252 bytes and Qt text one byte per UTF-16 unit, using a 32-entry table
 * for bytes 0x80 to 0x9F and the same Latin-1 value for every other byte. Encoding reverses the
 * table by a linear search, and the checks report the first character that has no byte.
 */
#include "core/cp1252.h"

namespace {

// Characters of bytes 0x80..0x9F; the other bytes are the Latin-1 characters of
// the same value.
const char16_t table_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString decoder_cp1252(const char* octets, int n)
{
    QString texte;
    // One byte always gives one UTF-16 unit, so the result is sized to n up front and filled
    // through data().
    texte.resize(n);
    QChar* sortie = texte.data();
    for (int i = 0; i < n; ++i) {
        const unsigned char o = static_cast<unsigned char>(octets[i]);
        sortie[i] = (o >= 0x80 && o <= 0x9F) ? QChar(table_80_9F[o - 0x80]) : QChar(char16_t(o));
    }
    return texte;
}

int octet_cp1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // Only characters outside both identity ranges reach this search; one missing from the table
    // returns -1.
    for (int i = 0; i < 32; ++i)
        if (table_80_9F[i] == u)
            return 0x80 + i;
    return -1;
}

QByteArray encoder_cp1252(const QString& texte)
{
    QByteArray octets;
    octets.resize(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int o = octet_cp1252(texte.at(i));
        // Each unit gives one byte, so each half of a surrogate pair becomes its own '?'.
        octets[i] = static_cast<char>(o < 0 ? '?' : o);
    }
    return octets;
}

bool representable_cp1252(const QString& texte, QString* premier_refuse)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (octet_cp1252(texte.at(i)) < 0) {
            if (premier_refuse) {
                // Keep a surrogate pair whole so the message shows the real character.
                if (texte.at(i).isHighSurrogate() && i + 1 < texte.size())
                    *premier_refuse = texte.mid(i, 2);
                else
                    *premier_refuse = QString(texte.at(i));
            }
            return false;
        }
    }
    return true;
}

QString message_caractere_refuse(const QString& caractere)
{
    return QStringLiteral("Le caractère « %1 » ne peut pas être enregistré.").arg(caractere);
}
