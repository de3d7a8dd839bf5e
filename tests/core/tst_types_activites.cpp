// The activity types of the work sheet: additions and removals before the two
// command items, known by their kind, and the selection each window leaves.
#include <QtTest>

#include "core/types_activites.h"
#include "core/variablesbepseid.h"

// Registers commande_type with the meta-type system so it can be a QTest data column and be read
// with QFETCH.
Q_DECLARE_METATYPE(commande_type)

namespace {

// Each test gets a fresh list built from the starting types, so no test sees another's changes.
liste_types_activites depart() { return liste_types_depart(types_activites_depart()); }

}  // namespace

class TestTypesActivites : public QObject {
    Q_OBJECT

private slots:
    void liste_de_depart()
    {
        const liste_types_activites l = depart();
        // The eight starting types, followed by the two command items.
        QCOMPARE(l.textes.size(), 10);
        QCOMPARE(l.textes.mid(8), (QStringList{"Ajouter", "Supprimer"}));
        // Position 7 is the last type and 8 and 9 are the commands. Positions 10 and -1 fall
        // outside the list and count as no command.
        QCOMPARE(commande_de(l, 7), commande_type::aucune);
        QCOMPARE(commande_de(l, 8), commande_type::ajouter);
        QCOMPARE(commande_de(l, 9), commande_type::supprimer);
        QCOMPARE(commande_de(l, 10), commande_type::aucune);
        QCOMPARE(commande_de(l, -1), commande_type::aucune);
        // The first type is selected at the start; a list without types starts with nothing
        // selected, -1.
        QCOMPARE(l.selection, 0);
        // types_a_supprimer gives the types alone, without the command items.
        QCOMPARE(types_a_supprimer(l), types_activites_depart());
        QCOMPARE(liste_types_depart({}).selection, -1);
    }

    void choix_data()
    {
        QTest::addColumn<QList<int>>("choix");
        QTest::addColumn<commande_type>("commande");
        QTest::addColumn<int>("precedent");
        // Choosing a type records it as the previous one. Choosing a command keeps the last type
        // chosen, so a later cancel can return to it.
        QTest::newRow("un type") << QList<int>{3} << commande_type::aucune << 3;
        QTest::newRow("Ajouter après Cours") << QList<int>{2, 8} << commande_type::ajouter << 2;
        QTest::newRow("Supprimer après Ajouter") << QList<int>{5, 8, 9} << commande_type::supprimer << 5;
        // A position outside the list leaves no previous type, -1.
        QTest::newRow("hors de la liste") << QList<int>{4, 12} << commande_type::aucune << -1;
    }

    void choix()
    {
        QFETCH(QList<int>, choix);
        QFETCH(commande_type, commande);
        QFETCH(int, precedent);
        liste_types_activites l = depart();
        commande_type c = commande_type::aucune;
        // Only the result of the last choice is compared.
        for (int p : choix)
            c = choisir_type(l, p);
        QCOMPARE(c, commande);
        QCOMPARE(l.precedent, precedent);
    }

    void ajout()
    {
        liste_types_activites l = depart();
        choisir_type(l, 2);
        QCOMPARE(choisir_type(l, 8), commande_type::ajouter);
        QCOMPARE(question_ajout_type(QStringLiteral("Visite")), QStringLiteral("Ajouter l'activité Visite ?"));
        // The new type goes in just before the commands, which move to 9 and 10.
        QCOMPARE(inserer_type(l, QStringLiteral("Visite")), 8);
        // Ending the addition selects the inserted type.
        fin_ajout_type(l);
        QCOMPARE(l.selection, 8);
        QCOMPARE(l.textes.mid(7), (QStringList{"Habilitation électrique", "Visite", "Ajouter", "Supprimer"}));

        // A type named like a command is an ordinary type.
        QCOMPARE(inserer_type(l, QStringLiteral("Ajouter")), 9);
        QCOMPARE(commande_de(l, 9), commande_type::aucune);
        QCOMPARE(commande_de(l, 10), commande_type::ajouter);
        QCOMPARE(choisir_type(l, 9), commande_type::aucune);
        QCOMPARE(types_a_supprimer(l).last(), QStringLiteral("Ajouter"));

        // A cancelled addition returns to the type chosen before.
        choisir_type(l, 1);
        choisir_type(l, 10);
        fin_ajout_type(l);
        QCOMPARE(l.selection, 1);
        // ... or to none when there was none.
        liste_types_activites vide = liste_types_depart({});
        // With no types, nothing was chosen before the command, so the selection ends at -1.
        choisir_type(vide, 0);
        fin_ajout_type(vide);
        QCOMPARE(vide.selection, -1);
        // A list without command items takes the new type at its end.
        liste_types_activites sans{{"A"}, {commande_type::aucune}, 0, 0};
        // With no commands to go before, the new type goes at the end, position 1.
        QCOMPARE(inserer_type(sans, QStringLiteral("B")), 1);
    }

    void suppression_data()
    {
        QTest::addColumn<QList<int>>("rangs");
        QTest::addColumn<QStringList>("restants");
        QTest::addColumn<int>("selection");
        // Rank 2 is "Cours"; removing it moves the later types up by one.
        const QStringList types = types_activites_depart();
        QStringList sans_cours = types;
        sans_cours.removeAt(2);
        QTest::newRow("Cours") << QList<int>{2} << sans_cours << 0;
        // Rank 8 is past the eight types and rank -1 is before them, so nothing is removed.
        QTest::newRow("rang inconnu") << QList<int>{8} << types << 0;
        QTest::newRow("rang négatif") << QList<int>{-1} << types << 0;
        QTest::newRow("le premier") << QList<int>{0} << types.mid(1) << 0;
        // Rank 0 eight times removes each type in turn as the list shrinks. With no type left, the
        // selection becomes -1.
        QTest::newRow("tous") << QList<int>(8, 0) << QStringList{} << -1;
    }

    void suppression()
    {
        QFETCH(QList<int>, rangs);
        QFETCH(QStringList, restants);
        QFETCH(int, selection);
        liste_types_activites l = depart();
        // Type 5 is chosen before the Supprimer command at 9.
        choisir_type(l, 5);
        choisir_type(l, 9);
        for (int r : rangs) {
            // The expected result is worked out on the current types, which shrink after each
            // removal.
            const bool existe = r >= 0 && r < types_a_supprimer(l).size();
            QCOMPARE(supprimer_type(l, r), existe);
        }
        // Ending the removal selects the first remaining type, not the one chosen before, and sets
        // the previous choice to match.
        fin_suppression_type(l);
        QCOMPARE(types_de(l), restants);
        // The commands stay the last two items, whatever was removed.
        QCOMPARE(l.textes.mid(l.textes.size() - 2), (QStringList{"Ajouter", "Supprimer"}));
        QCOMPARE(l.selection, selection);
        QCOMPARE(l.precedent, selection);
        QCOMPARE(question_suppression_type(QStringLiteral("Cours")), QStringLiteral("Supprimer l'activité Cours ?"));
    }
};

QTEST_GUILESS_MAIN(TestTypesActivites)
#include "tst_types_activites.moc"
