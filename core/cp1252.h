#pragma once
// Windows-1252 text: the code page of every stored short string and Template file.

#include <QByteArray>
#include <QString>

// Decodes n bytes of Windows-1252 text. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the
// same value, as Windows does, so every byte survives a round trip.
QString decoder_cp1252(const char* octets, int n);
inline QString decoder_cp1252(const QByteArray& octets) { return decoder_cp1252(octets.constData(), int(octets.size())); }

// The byte of one character, or -1 when the code page cannot hold it.
int octet_cp1252(QChar c);

// Encodes a text; a character the code page cannot hold becomes '?'.
QByteArray encoder_cp1252(const QString& texte);

// True when every character of the text has a Windows-1252 byte. Otherwise
// *premier_refuse (when given) receives the first character that has none.
bool representable_cp1252(const QString& texte, QString* premier_refuse = nullptr);

// The French message that refuses a text the code page cannot hold.
QString message_caractere_refuse(const QString& caractere);
