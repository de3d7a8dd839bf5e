// The work sheet record: SEN byte layout, reads and writes, the page's copy and
// the open's fill as plain values, the association with the knowledge tally.
#include <QtTest>

#include <cstring>

#include "core/variablesbepseid.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"

namespace {

// The raw bytes of the record, exactly as the file must hold them.
QByteArray octets(const enregistrement_fiche& f)
{
    return QByteArray(reinterpret_cast<const char*>(&f), sizeof f);
}

// Every text and every line of every block filled, the index bytes set.
enregistrement_fiche fiche_pleine()
{
    // Value-initialised so that every unused byte is zero and byte comparisons give the same
    // result each run.
    enregistrement_fiche f{};
    f.repere = QStringLiteral("R12");
    f.niveau = QStringLiteral("Première");
    f.champ_professionnel = QStringLiteral("AVM");
    f.type_activite = QStringLiteral("Cours");
    f.systeme = QStringLiteral("Alarme");
    f.lieu = QStringLiteral("Atelier");
    f.temps_prevu = QStringLiteral("4 h");
    // é and ’ each become one Windows-1252 byte, which disposition_SEN checks.
    f.centre_interet = QStringLiteral("CI é’");
    for (int b = 0; b < NB_BLOCS_FICHE; ++b)
        for (int i = 1; i <= 15; ++i)
            bloc(f, bloc_fiche(b))[i] = QStringLiteral("bloc %1 ligne %2").arg(b).arg(i);
    // Non-zero index bytes, so their place at the end of the record can be seen.
    f.index_champ_professionnel = 1;
    f.index_type_activite = 2;
    return f;
}

}  // namespace

class TestVariablesFiche : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees(); }

    void disposition_SEN()
    {
        const enregistrement_fiche f = fiche_pleine();
        const QByteArray b = octets(f);
        // 32770 bytes in all, the size a .SEN file must have.
        QCOMPARE(b.size(), 32770);
        // Byte 1792 is the length of centre_interet, 5 characters. The text follows: "CI ", then é
        // as 0xE9 and ’ as 0x92.
        QCOMPARE(quint8(b[1792]), quint8(5));
        QCOMPARE(b.mid(1793, 3), QByteArray("CI "));
        QCOMPARE(quint8(b[1796]), quint8(0xE9));
        QCOMPARE(quint8(b[1797]), quint8(0x92));
        QCOMPARE(b.mid(5889, int(qstrlen("bloc 1 ligne 1"))), QByteArray("bloc 1 ligne 1"));
        QCOMPARE(b.mid(31489, int(qstrlen("bloc 7 ligne 11"))), QByteArray("bloc 7 ligne 11"));
        // The two index bytes close the record.
        QCOMPARE(quint8(b[32768]), quint8(1));
        QCOMPARE(quint8(b[32769]), quint8(2));
    }

    void aller_retour_octet_pour_octet()
    {
        DossierTest d;
        const enregistrement_fiche f = fiche_pleine();
        QString erreur;
        // The written file holds exactly the record's bytes, and reading it back restores them.
        QVERIFY(ecrire_fichier_fiche(d.chemin("a.SEN"), f, &erreur));
        QCOMPARE(d.lire("a.SEN"), octets(f));
        enregistrement_fiche lue{};
        QVERIFY(lire_fichier_fiche(d.chemin("a.SEN"), lue, &erreur));
        QCOMPARE(octets(lue), octets(f));
    }

    void texte_long_garde_255()
    {
        enregistrement_fiche f{};
        // 300 characters are cut to the 255 a text field can hold.
        f.lieu = QString(300, QLatin1Char('x'));
        QCOMPARE(f.lieu.texte(), QString(255, QLatin1Char('x')));
    }

    void taille_refusee_data()
    {
        QTest::addColumn<int>("taille");
        // Any size other than exactly 32770 bytes is refused.
        QTest::newRow("un octet de moins") << 32769;
        QTest::newRow("un octet de plus") << 32771;
        QTest::newRow("vide") << 0;
    }
    void taille_refusee()
    {
        QFETCH(int, taille);
        DossierTest d;
        d.ecrire("b.SEN", QByteArray(taille, 'A'));
        enregistrement_fiche cible = fiche_pleine();
        const QByteArray avant = octets(cible);
        QString erreur;
        // On refusal, the error names the file and the target record is left exactly as it was,
        // byte for byte.
        QVERIFY(!lire_fichier_fiche(d.chemin("b.SEN"), cible, &erreur));
        QVERIFY(erreur.contains(QStringLiteral("b.SEN")));
        QCOMPARE(octets(cible), avant);
    }

    void ecriture_impossible_garde_l_ancien()
    {
        DossierTest d;
        // The folder "absent" does not exist, so the write fails. The error pointer may be left
        // out.
        QVERIFY(!ecrire_fichier_fiche(d.chemin("absent/c.SEN"), fiche_pleine()));
    }

    void vider_garde_les_index()
    {
        enregistrement_fiche f = fiche_pleine();
        // vider_fiche clears every text but keeps the two index bytes.
        vider_fiche(f);
        QVERIFY(f.repere.vide() && f.centre_interet.vide() && f.competences[15].vide() && f.prerequis[1].vide());
        QCOMPARE(int(f.index_champ_professionnel), 1);
        QCOMPARE(int(f.index_type_activite), 2);
    }

    // Lines 1..7 (1..11) come from the page, the later lines keep the record's.
    void copie_garde_les_lignes_suivantes()
    {
        enregistrement_fiche f = fiche_pleine();
        contenu_fiche c;
        c.blocs[PREREQUIS] = QStringList{"p1", "p2"};
        c.blocs[TACHES] = QStringList{"t1"};
        // The indexes are stored as one byte each: -1 becomes 255, and 300 becomes 300 & 0xFF,
        // that is 44.
        c.index_champ_professionnel = -1;
        c.index_type_activite = 300;
        copier_fiche(c, f);
        QCOMPARE(f.prerequis[1].texte(), QStringLiteral("p1"));
        QCOMPARE(f.prerequis[2].texte(), QStringLiteral("p2"));
        // Lines within the page's range that the page does not supply are emptied rather than
        // kept.
        QVERIFY(f.prerequis[3].vide() && f.prerequis[7].vide());
        QCOMPARE(f.prerequis[8].texte(), QStringLiteral("bloc 0 ligne 8"));
        QVERIFY(f.taches[11].vide());
        QCOMPARE(f.taches[12].texte(), QStringLiteral("bloc 5 ligne 12"));
        QCOMPARE(int(f.index_champ_professionnel), 255);
        QCOMPARE(int(f.index_type_activite), 300 & 0xFF);
    }

    void ouverture_resserre_les_lignes_vides()
    {
        enregistrement_fiche f{};
        f.prerequis[1] = QStringLiteral("a");
        f.prerequis[3] = QStringLiteral("c");
        f.savoirs[15] = QStringLiteral("z");
        const contenu_fiche c = contenu_depuis_fiche(f);
        QCOMPARE(c.blocs[PREREQUIS], (QStringList{"a", "c"}));
        QCOMPARE(c.blocs[SAVOIRS], QStringList{"z"});
    }

    void niveau_exact()
    {
        // The level must match exactly, case included. Anything else, including the empty text,
        // gives -1.
        QCOMPARE(position_niveau(QStringLiteral("Seconde")), 0);
        QCOMPARE(position_niveau(QStringLiteral("Terminale")), 2);
        QCOMPARE(position_niveau(QStringLiteral("seconde")), -1);
        QCOMPARE(position_niveau(QString()), -1);
    }

    void routage_des_savoirs_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("groupe1");
        QTest::addColumn<int>("groupe2");
        // Position 0 counts the knowledge for group 1, 1 for group 2, 2 for both groups and 3 for
        // neither.
        QTest::newRow("groupe 1") << 0 << 1 << 0;
        QTest::newRow("groupe 2") << 1 << 0 << 1;
        QTest::newRow("les deux") << 2 << 1 << 1;
        QTest::newRow("aucun") << 3 << 0 << 0;
    }
    void routage_des_savoirs()
    {
        QFETCH(int, position);
        QFETCH(int, groupe1);
        QFETCH(int, groupe2);
        // Class 2, with three lines and the middle one empty.
        associer_savoirs_fiche(suivi, QStringList{"S1", QString(), "S2"}, 2, position);
        auto& c = suivi.compteurs_savoirs[2];
        QCOMPARE(c[1][1].nombre, groupe1);
        QCOMPARE(c[1][1].texte.texte(), groupe1 ? QStringLiteral("S1") : QString());
        // The empty line takes no slot, so "S2" follows "S1" directly in slot 2.
        QCOMPARE(c[1][2].texte.texte(), groupe1 ? QStringLiteral("S2") : QString());
        QCOMPARE(c[2][1].nombre, groupe2);
        QCOMPARE(c[2][2].nombre, groupe2);
        QVERIFY(c[1][3].texte.vide() && c[2][3].texte.vide());
        // Class 1's tally is untouched.
        QCOMPARE(suivi.compteurs_savoirs[1][1][1].nombre, 0);
        // The modified flag is set only when something was counted.
        QCOMPARE(suivi_modifie, groupe1 + groupe2 > 0);
    }

    void ligne_vide_ne_compte_rien()
    {
        // The return value is the number of lines counted, here none.
        QCOMPARE(associer_savoirs_fiche(suivi, QStringList{QString()}, 1, 2), 0);
        QVERIFY(suivi.compteurs_savoirs[1][1][1].texte.vide());
        QVERIFY(!suivi_modifie);
    }

    void groupes_apres_ouverture()
    {
        suivi.parametres.nom_groupe[1] = QStringLiteral("A");
        // A named group shows its name and an unnamed one its number, followed by "TC".
        QCOMPARE(groupes_fiche(suivi), (QStringList{"A", "2", "TC"}));
    }

    void types_proposes()
    {
        // While the sheet has no list of its own, the eight default types are offered.
        QCOMPARE(types_activites_proposes().size(), 8);
        QCOMPARE(types_activites_proposes().first(), QStringLiteral("Travaux pratiques"));
        types_activites_fiche = QStringList{QString(), "Atelier"};
        // Once types_activites_fiche is set, it replaces the defaults, with its empty entries left
        // out.
        QCOMPARE(types_activites_proposes(), QStringList{"Atelier"});
    }
};

QTEST_GUILESS_MAIN(TestVariablesFiche)
#include "tst_variablesbepseid.moc"
