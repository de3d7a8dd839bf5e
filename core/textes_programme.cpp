/*
 * Loads a key, a character table and a list of scrambled texts from a data file compiled into the
 * program's resources, and unscrambles texts on demand. donnees() parses the file on its first
 * call and keeps the result for the rest of the run; every public function reads through it.
 * Unscrambling runs in two passes: characters to bytes through the table, then an XOR of each byte
 * with a 16-bit key that changes after every byte.
 */
#include "core/textes_programme.h"

#include <QFile>

#include "core/cp1252.h"

// The data file is compiled into the program's library: register it before use.
static void charger_ressources()
{
    Q_INIT_RESOURCE(textes_programme);
}

namespace {

struct donnees_textes {
    std::uint16_t cle = 0;
    table_decodage table;
    QList<QByteArray> textes;
};

const donnees_textes& donnees()
{
    // A function-local static: initialised once, on first use.
    static const donnees_textes d = [] {
        charger_ressources();
        donnees_textes r;
        QFile f(QStringLiteral(":/donnees/textes_programme.txt"));
        // If the file can't be opened the defaults are kept and there are no texts.
        if (!f.open(QIODevice::ReadOnly))
            return r;
        for (const QByteArray& ligne : f.readAll().split('\n')) {
            if (ligne.startsWith("cle="))
                r.cle = std::uint16_t(ligne.mid(4).toUInt());
            else if (ligne.startsWith("alphabet=")) {
                const QByteArray alphabet = ligne.mid(9);
                // Only the first 64 characters count: character i decodes to i, and unlisted
                // characters decode to 0.
                for (int i = 0; i < alphabet.size() && i < 64; ++i)
                    r.table.valeurs[std::uint8_t(alphabet[i])] = std::uint8_t(i);
            } else if (ligne.startsWith("texte="))
                r.textes.append(ligne.mid(6));
        }
        return r;
    }();
    return d;
}

}  // namespace

QByteArray decodage_texte(const QByteArray& texte, std::uint16_t cle, const table_decodage& table)
{
    QByteArray octets;
    for (qsizetype i = 0; i < texte.size(); i += 4) {
        const qsizetype n = qMin<qsizetype>(4, texte.size() - i);
        std::uint32_t v = 0;
        // The group's last character is the most significant digit, so the first character's 6
        // bits land in the low bits of the first byte.
        for (qsizetype j = n - 1; j >= 0; --j)
            v = v * 64 + table.valeurs[std::uint8_t(texte[i + j])];
        for (qsizetype j = 0; j < n - 1; ++j) {
            octets.append(char(v & 0xFF));
            v >>= 8;
        }
    }
    std::uint16_t k = cle;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const std::uint8_t b = std::uint8_t(octets[i]);
        octets[i] = char(b ^ std::uint8_t(k >> 8));
        // The next key is derived from the scrambled byte b, not from the output, so each byte
        // depends on every earlier input byte.
        k = std::uint16_t((std::uint32_t(b) + k) * 80180u + 51381u);
    }
    return octets;
}

QString decodage_texte(const QString& texte)
{
    const donnees_textes& d = donnees();
    return decoder_cp1252(decodage_texte(texte.toLatin1(), d.cle, d.table));
}

QStringList textes_a_propos()
{
    const donnees_textes& d = donnees();
    QStringList textes;
    for (const QByteArray& t : d.textes)
        textes << decoder_cp1252(decodage_texte(t, d.cle, d.table));
    return textes;
}

QString version_depuis_textes()
{
    const QStringList textes = textes_a_propos();
    // Fewer than two texts, as when the file can't be read, gives an empty version.
    return textes.size() >= 2 ? textes.at(1).right(4) : QString();
}
