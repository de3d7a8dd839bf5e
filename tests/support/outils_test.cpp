#include "support/outils_test.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QRegularExpression>
#include <QWidget>
#include <memory>

#include "core/tp/operations_rotations.h"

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

void saisir_par_methode(QWidget* w, const QString& texte)
{
    QInputMethodEvent e;
    e.setCommitString(texte);
    QApplication::sendEvent(w, &e);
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

// The text a PDF written by Qt shows: its glyphs, in drawing order, through the
// font's ToUnicode map; runs of white space become one space.
QString texte_pdf(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = f.readAll();
    const auto flux = [&pdf](const QByteArray& objet) {
        const qsizetype debut = pdf.indexOf("\n" + objet + " 0 obj");
        if (debut < 0)
            return QByteArray();
        const qsizetype entete = pdf.indexOf("stream", debut);
        const qsizetype fin = pdf.indexOf("endstream", entete);
        if (entete < 0 || fin < 0)
            return QByteArray();
        qsizetype d = entete + 6;
        while (d < fin && (pdf[d] == '\r' || pdf[d] == '\n'))
            ++d;
        QByteArray contenu = pdf.mid(d, fin - d);
        if (pdf.mid(debut, entete - debut).contains("/FlateDecode")) {
            QByteArray avec_taille(4, '\0');
            avec_taille[0] = char(0x01);  // a generous size hint: 16 MB
            contenu = qUncompress(avec_taille + contenu);
        }
        return contenu;
    };
    const auto numero = [&pdf](const char* cle) {
        const QRegularExpression re(QString::fromLatin1(cle) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
        return re.match(QString::fromLatin1(pdf)).captured(1).toLatin1();
    };

    QHash<uint, QString> glyphes;
    const QString carte = QString::fromLatin1(flux(numero("/ToUnicode")));
    static const QRegularExpression plage(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression hexa(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto it = plage.globalMatch(carte); it.hasNext();) {
        const auto m = it.next();
        const uint bas = m.captured(1).toUInt(nullptr, 16);
        const uint haut = m.captured(2).toUInt(nullptr, 16);
        const QString cible = m.captured(3);
        if (cible.startsWith(u'[')) {
            uint g = bas;
            for (auto jt = hexa.globalMatch(cible); jt.hasNext() && g <= haut; ++g)
                glyphes[g] = QChar(char16_t(jt.next().captured(1).toUInt(nullptr, 16)));
        } else {
            const uint premier = cible.mid(1, cible.size() - 2).toUInt(nullptr, 16);
            for (uint g = bas; g <= haut; ++g)
                glyphes[g] = QChar(char16_t(premier + g - bas));
        }
    }

    QString texte;
    const QString contenu = QString::fromLatin1(flux(numero("/Contents")));
    static const QRegularExpression trace(QStringLiteral("<([0-9A-Fa-f]+)>\\s*Tj"));
    for (auto it = trace.globalMatch(contenu); it.hasNext();) {
        const QString codes = it.next().captured(1);
        for (qsizetype k = 0; k + 4 <= codes.size(); k += 4)
            texte += glyphes.value(codes.mid(k, 4).toUInt(nullptr, 16), QStringLiteral("?"));
    }
    return texte.simplified();
}

bool deposer_sur(QListWidget* cible, int source, const QList<int>& lignes, int sur)
{
    auto donnees = std::make_unique<QMimeData>();
    donnees->setData(QString::fromLatin1(FORMAT_GLISSER_ROTATION), coder_glisser(source, lignes));
    QPoint point = sur >= 0 ? cible->visualItemRect(cible->item(sur)).center()
                            : QPoint(5, cible->viewport()->height() - 2);
    QDragEnterEvent entree(point, Qt::CopyAction | Qt::MoveAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible->viewport(), &entree);
    if (!entree.isAccepted())
        return false;
    QDropEvent depot(QPointF(point), Qt::CopyAction | Qt::MoveAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible->viewport(), &depot);
    return depot.isAccepted();
}
