#pragma once
// The program's stored texts (about box and version), kept scrambled in the
// data file core/donnees/textes_programme.txt and unscrambled at run time.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct table_decodage {
    std::array<std::uint8_t, 256> valeurs{};  // 6-bit value of each character
};

// Decodes groups of 4 characters into 3 bytes (3 into 2, 2 into 1, 1 into
// nothing), then unscrambles the bytes with the 16-bit key.
QByteArray decodage_texte(const QByteArray& texte, std::uint16_t cle, const table_decodage& table);
QString decodage_texte(const QString& texte);  // with the program's table and key

// The nine about-box texts, unscrambled.
QStringList textes_a_propos();
// The last 4 characters of the second text.
QString version_depuis_textes();

// Where the update check asks for the latest version (plain HTTP; the path
// "/Tessavel/MAJ/new_version.txt" is added to it), and the web site its message
// names. Both are compiled in and never read from a file. No update server
// exists yet: the reserved ".invalid" names never resolve, so the check ends
// silently until real addresses are set here.
inline constexpr char ADRESSE_SERVEUR_MAJ[] = "http://maj.tessavel.invalid";
inline constexpr char SITE_TESSAVEL[] = "http://www.tessavel.invalid";
