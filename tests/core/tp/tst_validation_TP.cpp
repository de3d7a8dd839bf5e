// "Valider" checks, rename carried to graded slots and rotations, "Annuler",
// and the ratio shown when the editor opens.
#include <QtTest>

#include <cstring>

#include "core/variables.h"
#include "core/tp/validation_TP.h"
#include "support/globales_test.h"

namespace {

// Writes into the global suivi, indexed by semester and then by slot.
void titrer(int semestre, int slot, const QString& titre)
{
    suivi.TP_semestre[semestre][slot].titre = titre;
}

// The comparison is byte for byte, so padding and bytes past the end of a text count too.
bool memes_octets(const enregistrement_TP& a, const enregistrement_TP& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

class TestValidationTP : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        reinitialiser_globales_donnees();
        // Semester 3 holds "Mesure" (1) and "Câblage" (2); semester 4, its pair, "Dépannage".
        titrer(3, 1, "Mesure");
        titrer(3, 2, QStringLiteral("Câblage"));
        titrer(4, 1, QStringLiteral("Dépannage"));
        titrer(5, 1, "Schéma");
    }

    // An empty expected message means the TP is accepted.
    void verification_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<bool>("modification");
        QTest::addColumn<QString>("ancien");
        QTest::addColumn<bool>("pour_epreuve");
        QTest::addColumn<QString>("epreuve");
        QTest::addColumn<QString>("message");
        // The same message covers a clash within semester 3 and a clash with its paired semester
        // 4.
        const QString existe = message_titre_existant();
        QTest::newRow("sans titre") << 3 << "" << false << "" << false << "" << message_titre_vide();
        QTest::newRow("blancs seuls") << 3 << "   " << false << "" << false << "" << message_titre_vide();
        QTest::newRow("nouveau, même semestre") << 3 << "Mesure" << false << "" << false << "" << existe;
        QTest::newRow("nouveau, semestre associé") << 3 << QStringLiteral("Dépannage") << false << "" << false
                                                   << "" << existe;
        // The title is trimmed before the duplicate check, and the check is case-sensitive.
        // Semester 5 is not searched, so "Schéma" passes.
        QTest::newRow("nouveau, après trim") << 3 << "  Mesure " << false << "" << false << "" << existe;
        QTest::newRow("nouveau, casse différente") << 3 << "mesure" << false << "" << false << "" << "";
        QTest::newRow("nouveau, autre année") << 3 << QStringLiteral("Schéma") << false << "" << false << ""
                                              << "";
        // Renaming slot 2 to "Mesure" clashes with slot 1. Renaming it to its pair's title is
        // accepted in these rows, and keeping the old title is accepted.
        QTest::newRow("renommé vers le même semestre") << 2 << "Mesure" << true << QStringLiteral("Câblage")
                                                       << false << "" << existe;
        QTest::newRow("renommé vers le semestre associé")
            << 2 << QStringLiteral("Dépannage") << true << QStringLiteral("Câblage") << false << "" << "";
        QTest::newRow("titre inchangé") << 2 << QStringLiteral("Câblage") << true << QStringLiteral("Câblage")
                                        << false << "" << "";
        // A TP for an exam needs a non-empty exam name.
        QTest::newRow("épreuve sans nom") << 3 << "Nouveau" << false << "" << true << "" << message_epreuve_manquante();
        QTest::newRow("épreuve choisie") << 3 << "Nouveau" << false << "" << true << "EP2" << "";
    }
    void verification()
    {
        QFETCH(int, slot);
        QFETCH(QString, titre);
        QFETCH(bool, modification);
        QFETCH(QString, ancien);
        QFETCH(bool, pour_epreuve);
        QFETCH(QString, epreuve);
        QFETCH(QString, message);
        // The semester is fixed at 3 for every row.
        QCOMPARE(verifier_TP(suivi, 3, slot, titre, modification, ancien, pour_epreuve, epreuve), message);
    }

    void titre_stocke()
    {
        // Blanks are trimmed, then the title is cut to 50 characters and trimmed again. The second
        // case goes 52 characters to 50, giving 49 a's and "b". In the third, the 51-character
        // string is cut to 49 a's and a space, and the trailing space is trimmed.
        QCOMPARE(titre_TP_stocke(QStringLiteral("  Mesure de tension  ")), QStringLiteral("Mesure de tension"));
        const QString long_titre = QStringLiteral(" ") + QString(49, u'a') + QStringLiteral("bcd ");
        QCOMPARE(titre_TP_stocke(long_titre), QString(49, u'a') + QStringLiteral("b"));
        QCOMPARE(titre_TP_stocke(QString(49, u'a') + QStringLiteral(" b")), QString(49, u'a'));
        // A duplicate is found on the stored form: 50 characters after the cut.
        titrer(3, 3, QString(49, u'a') + QStringLiteral("b"));
        // Slot 4's new title matches the stored form already held by slot 3.
        QCOMPARE(verifier_TP(suivi, 3, 4, long_titre, false, QString(), false, QString()), message_titre_existant());
    }

    void renommage_propage()
    {
        // Semester 3 is class year 2: its results block 3 and its rotations, both groups.
        suivi.eleves[2][1].resultats[3][5].titre_TP = QStringLiteral("Câblage");
        suivi.eleves[2][30].resultats[3][1].titre_TP = QStringLiteral("Câblage");
        suivi.eleves[2][2].resultats[3][2].titre_TP = QStringLiteral("câblage");  // other case: kept
        suivi.eleves[2][3].resultats[4][1].titre_TP = QStringLiteral("Câblage");  // other block
        suivi.eleves[1][1].resultats[3][1].titre_TP = QStringLiteral("Câblage");  // other class year
        suivi.eleves[3][1].resultats[3][1].titre_TP = QStringLiteral("Câblage");
        suivi.rotations[3][1][1].seances[1].titre_TP = QStringLiteral("Câblage");
        suivi.rotations[3][1][1].seances[1].date = QStringLiteral("12/09/2026");
        suivi.rotations[3][2][5].seances[8].titre_TP = QStringLiteral("Câblage");
        suivi.rotations[4][1][1].seances[1].titre_TP = QStringLiteral("Câblage");  // other semester

        // The returned count is 4: two student results and two rotation sessions. Only an exact,
        // case-sensitive match of the old title is renamed, and only in semester 3's year and
        // block.
        QCOMPARE(propager_titre_TP(suivi, 3, QStringLiteral("Câblage"), QStringLiteral("Câblage réseau")), 4);
        const QString nouveau = QStringLiteral("Câblage réseau");
        QCOMPARE(suivi.eleves[2][1].resultats[3][5].titre_TP.texte(), nouveau);
        QCOMPARE(suivi.eleves[2][30].resultats[3][1].titre_TP.texte(), nouveau);
        QCOMPARE(suivi.rotations[3][1][1].seances[1].titre_TP.texte(), nouveau);
        // Other fields of a renamed session, such as its date, are left as they were.
        QCOMPARE(suivi.rotations[3][1][1].seances[1].date.texte(), QStringLiteral("12/09/2026"));
        QCOMPARE(suivi.rotations[3][2][5].seances[8].titre_TP.texte(), nouveau);
        QCOMPARE(suivi.eleves[2][2].resultats[3][2].titre_TP.texte(), QStringLiteral("câblage"));
        QCOMPARE(suivi.eleves[2][3].resultats[4][1].titre_TP.texte(), QStringLiteral("Câblage"));
        QCOMPARE(suivi.eleves[1][1].resultats[3][1].titre_TP.texte(), QStringLiteral("Câblage"));
        QCOMPARE(suivi.eleves[3][1].resultats[3][1].titre_TP.texte(), QStringLiteral("Câblage"));
        QCOMPARE(suivi.rotations[4][1][1].seances[1].titre_TP.texte(), QStringLiteral("Câblage"));

        // No old title (a new TP): free slots and empty entries are never renamed.
        QCOMPARE(propager_titre_TP(suivi, 3, QString(), QStringLiteral("X")), 0);
        QVERIFY(suivi.eleves[2][4].resultats[3][1].titre_TP.vide());
        QVERIFY(suivi.rotations[3][1][2].seances[1].titre_TP.vide());
    }

    void annuler_nouveau_au_milieu()
    {
        // Slots 1..4 used; a new TP was inserted at 2 (the list moved 2..4 down to 3..5).
        for (int i = 1; i <= 4; ++i)
            titrer(1, i, QStringLiteral("TP %1").arg(i));
        // Index 0 is unused, so the slots line up with their numbers.
        enregistrement_TP avant[5];
        for (int i = 1; i <= 4; ++i)
            avant[i] = suivi.TP_semestre[1][i];
        // Copying downward from the end moves each slot before it is overwritten.
        for (int k = 5; k >= 3; --k)
            suivi.TP_semestre[1][k] = suivi.TP_semestre[1][k - 1];
        effacer_TP(suivi.TP_semestre[1][2]);
        // The teacher typed rows and ticked the exam flag before cancelling.
        suivi.TP_semestre[1][2].taches[1].repere = QStringLiteral("A");
        suivi.TP_semestre[1][2].pour_epreuve = 1;
        suivi.TP_semestre[1][2].epreuve = QStringLiteral("EP2");

        // Cancelling a new TP at 2 moves slots 3..5 back to 2..4, byte for byte, and leaves slot 5
        // free with no title, rows or exam flag.
        annuler_TP(1, 2, true, false);
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(memes_octets(suivi.TP_semestre[1][i], avant[i]), qPrintable(QString::number(i)));
        const enregistrement_TP& libre = suivi.TP_semestre[1][5];
        QVERIFY(libre.titre.vide());
        QVERIFY(libre.taches[1].repere.vide());
        QCOMPARE(libre.pour_epreuve, u8(0));
        QVERIFY(libre.epreuve.vide());
    }

    void annuler_nouveau_en_fin()
    {
        titrer(2, 1, "Premier");
        suivi.TP_semestre[2][2].taches[1].repere = QStringLiteral("A");
        suivi.TP_semestre[2][2].taches[1].competence = 23;
        // A new TP in the last used place is cleared to empty tasks, and slot 1 is untouched.
        annuler_TP(2, 2, true, false);
        QCOMPARE(suivi.TP_semestre[2][1].titre.texte(), QStringLiteral("Premier"));
        QVERIFY(suivi.TP_semestre[2][2].taches[1].repere.vide());
        QCOMPARE(suivi.TP_semestre[2][2].taches[1].competence, -1);
    }

    void annuler_modification_restaure_les_octets()
    {
        enregistrement_TP& slot = suivi.TP_semestre[3][2];
        slot.taches[1].repere = QStringLiteral("A");
        slot.taches[2].repere = QStringLiteral("A1");
        slot.taches[2].bareme = QStringLiteral("4");
        slot.ratio = QStringLiteral("30");
        // Leftover bytes after the texts are part of what comes back.
        std::memset(slot.taches[2].remarques.octets, 'z', sizeof slot.taches[2].remarques.octets);
        // TP_echange holds the snapshot that the cancel of a modification restores from.
        TP_echange = slot;
        const enregistrement_TP copie = slot;
        // Typing and a copy made over the slot.
        slot.taches[2].bareme = QStringLiteral("12");
        slot.taches[2].remarques = QStringLiteral("bien");
        slot.titre.vider();
        slot.pour_epreuve = 1;
        // Cancelling a modification copies the snapshot back over the slot and leaves other slots
        // alone.
        annuler_TP(3, 2, false, true);
        QVERIFY(memes_octets(slot, copie));
        QCOMPARE(suivi.TP_semestre[3][1].titre.texte(), QStringLiteral("Mesure"));
    }

    // In these rows an opened TP's index is the ratio divided by ten. An empty ratio uses the
    // default, and a non-numeric ratio also falls back to the default ("7O" with 40 gives 4). An
    // unlisted ratio, or no ratio and no default (-1), keeps the current index. A new TP that is
    // not a copy gives 2 in both rows, and a copy takes the slot's ratio.
    void ratio_affiche_data()
    {
        QTest::addColumn<QString>("ratio_slot");
        QTest::addColumn<int>("ratio_defaut");
        QTest::addColumn<bool>("nouveau");
        QTest::addColumn<bool>("copie");
        QTest::addColumn<int>("index_actuel");
        QTest::addColumn<int>("index");
        QTest::newRow("nouveau après un TP à 50") << "50" << -1 << true << false << 5 << 2;
        QTest::newRow("nouveau, défaut 30") << "" << 30 << true << false << 5 << 2;
        QTest::newRow("copie dans un nouveau") << "50" << -1 << true << true << 2 << 5;
        QTest::newRow("ouvert, ratio vide, défaut 30") << "" << 30 << false << false << 2 << 3;
        QTest::newRow("ouvert, ratio 70") << "70" << 30 << false << false << 2 << 7;
        QTest::newRow("ouvert, ratio 0") << "0" << -1 << false << false << 2 << 0;
        QTest::newRow("ouvert, ratio non numérique") << "7O" << 40 << false << false << 2 << 4;
        QTest::newRow("ouvert, ratio hors liste") << "35" << 40 << false << false << 6 << 6;
        QTest::newRow("ouvert, rien") << "" << -1 << false << false << 1 << 1;
    }
    void ratio_affiche()
    {
        QFETCH(QString, ratio_slot);
        QFETCH(int, ratio_defaut);
        QFETCH(bool, nouveau);
        QFETCH(bool, copie);
        QFETCH(int, index_actuel);
        QFETCH(int, index);
        // The call returns an index into the list of ratios rather than the ratio itself.
        QCOMPARE(index_ratio_TP(ratio_slot, ratio_defaut, nouveau, copie, index_actuel), index);
    }
};

QTEST_GUILESS_MAIN(TestValidationTP)
#include "tst_validation_TP.moc"
