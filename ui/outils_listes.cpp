/*
 * Utility functions over QListWidget and QTreeView; each list function returns false or does
 * nothing when given a null list.
 */
#include "ui/outils_listes.h"

#include <QHeaderView>
#include <QListWidget>
#include <QStringList>
#include <QTreeView>

#include "core/codes_competences.h"

bool liste_contient(const QString& texte, const QListWidget* liste)
{
    if (!liste)
        return false;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text() == texte)
            return true;
    return false;
}

void supprimer_doublons(QListWidget* liste)
{
    if (!liste)
        return;
    QStringList items;
    for (int i = 0; i < liste->count(); ++i)
        items << liste->item(i)->text();
    const QStringList restants = supprimer_doublons(items);
    // The items are rebuilt from their texts, so any check state, flags or data they held are
    // lost.
    liste->clear();
    liste->addItems(restants);
}

void cocher_tout(bool cocher, QListWidget* liste)
{
    if (!liste)
        return;
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* item = liste->item(i);
        // Made checkable first, so the check state shows even on an item that was not checkable.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(cocher ? Qt::Checked : Qt::Unchecked);
    }
}

const QStringList& noms_classes_choix()
{
    static const QStringList noms{QStringLiteral("Classe de 2nd"), QStringLiteral("Classe de première"),
                                  QStringLiteral("Classe de terminale")};
    return noms;
}

void largeur_au_contenu(QTreeView* arbre)
{
    arbre->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section would be sized to the tree rather than to its content.
    arbre->header()->setStretchLastSection(false);
}
