#include "support/outils_test.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWidget>

void taper(QWidget* w, const QString& texte)
{
    for (const QChar ch : texte) {
        const int touche = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : 0;
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &relache);
    }
}

InfosPdf lire_pdf(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texte = QString::fromLatin1(f.readAll());
    InfosPdf infos;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    infos.pages = int(texte.count(page));
    static const QRegularExpression boite(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    for (auto it = boite.globalMatch(texte); it.hasNext();) {
        const auto m = it.next();
        infos.formats << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                                m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return infos;
}
