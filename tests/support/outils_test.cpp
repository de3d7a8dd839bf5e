#include "support/outils_test.h"

#include <QApplication>
#include <QFile>
#include <QDropEvent>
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
