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
