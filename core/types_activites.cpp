/*
 * Keeps a combo's items as two parallel lists of texts and kinds, with the types first and the
 * command items after them, plus the selected item and the last type chosen. Choosing a command
 * leaves precedent on the earlier type, so fin_ajout_type can return to it. inserer_type puts a
 * new type before the commands. supprimer_type counts only types, and fin_suppression_type resets
 * the selection afterwards.
 */
#include "core/types_activites.h"

namespace {

bool est_type(const liste_types_activites& l, int position)
{
    // True only for an item inside the list whose kind is aucune; -1 and positions past the end
    // give false.
    return position >= 0 && position < l.textes.size() && commande_de(l, position) == commande_type::aucune;
}

}  // namespace

liste_types_activites liste_types_depart(const QStringList& types)
{
    liste_types_activites l;
    for (const QString& t : types) {
        l.textes << t;
        l.commandes << commande_type::aucune;
    }
    l.textes << QStringLiteral("Ajouter") << QStringLiteral("Supprimer");
    l.commandes << commande_type::ajouter << commande_type::supprimer;
    // With {"A","B"} the items are A, B, Ajouter, Supprimer and both indexes are 0; with no types,
    // both are -1.
    l.selection = l.precedent = types.isEmpty() ? -1 : 0;
    return l;
}

commande_type commande_de(const liste_types_activites& l, int position)
{
    if (position < 0 || position >= l.commandes.size())
        return commande_type::aucune;
    return l.commandes[position];
}

commande_type choisir_type(liste_types_activites& l, int position)
{
    if (position < 0 || position >= l.textes.size())
        position = -1;
    l.selection = position;
    const commande_type c = commande_de(l, position);
    if (c == commande_type::aucune)
        l.precedent = position;
    return c;
}

QString question_ajout_type(const QString& type)
{
    return QStringLiteral("Ajouter l'activité ") + type + QStringLiteral(" ?");
}

QString question_suppression_type(const QString& type)
{
    return QStringLiteral("Supprimer l'activité ") + type + QStringLiteral(" ?");
}

int inserer_type(liste_types_activites& l, const QString& type)
{
    // In A, B, Ajouter, Supprimer the first command is at 2, so a new type C goes to position 2,
    // ahead of Ajouter.
    int position = int(l.textes.size());
    for (int i = 0; i < l.textes.size(); ++i)
        if (commande_de(l, i) != commande_type::aucune) {
            position = i;
            break;
        }
    l.textes.insert(position, type);
    l.commandes.insert(position, commande_type::aucune);
    l.selection = l.precedent = position;
    return position;
}

void fin_ajout_type(liste_types_activites& l)
{
    l.selection = est_type(l, l.precedent) ? l.precedent : -1;
    l.precedent = l.selection;
}

QStringList types_a_supprimer(const liste_types_activites& l)
{
    return types_de(l);
}

bool supprimer_type(liste_types_activites& l, int rang)
{
    if (rang < 0)
        return false;
    for (int i = 0; i < l.textes.size(); ++i) {
        if (commande_de(l, i) != commande_type::aucune)
            continue;
        // rang counts types only: in A, B, Ajouter, Supprimer, rang 1 removes B at item 1. The
        // selection is left as it is for fin_suppression_type.
        if (rang-- == 0) {
            l.textes.removeAt(i);
            l.commandes.removeAt(i);
            return true;
        }
    }
    return false;
}

void fin_suppression_type(liste_types_activites& l)
{
    l.selection = l.precedent = est_type(l, 0) ? 0 : -1;
}

QStringList types_de(const liste_types_activites& l)
{
    QStringList types;
    for (int i = 0; i < l.textes.size(); ++i)
        if (commande_de(l, i) == commande_type::aucune)
            types << l.textes[i];
    return types;
}
