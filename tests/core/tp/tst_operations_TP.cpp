// TP slots of a semester, the exchange buffer and the TP file (.TPC).
#include <QtTest>

#include <cstring>

#include "core/variables.h"
#include "support/dossier_test.h"
#include "core/tp/operations_TP.h"
#include "support/globales_test.h"

namespace {

// Fills slots 1..n of semester s with TPs titled prefix1..prefixn.
void remplir(int s, int n, const QString& prefixe = QStringLiteral("T"))
{
    // Each slot is cleared before it is filled, and it gets distinct markers: task 1's competence
    // is 10 + i (13 for slot 3) and weight line i holds i, so a moved record shows where it came
    // from.
    for (int i = 1; i <= n; ++i) {
        enregistrement_TP& tp = suivi.TP_semestre[s][i];
        effacer_TP(tp);
        tp.titre = prefixe + QString::number(i);
        tp.numero = i;
        tp.taches[1].competence = 10 + i;
        tp.taches[1].repere = QStringLiteral("A");
        tp.poids_competences[i] = double(i);
    }
}

// Titles of every slot, with trailing empty ones dropped; an empty slot between TPs stays in the
// list as "".
QStringList titres(int s)
{
    QStringList l;
    for (int i = 1; i <= NB_TP; ++i)
        l << suivi.TP_semestre[s][i].titre.texte();
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// Reads a value of type T at a byte offset, in host byte order; memcpy avoids an unaligned access.
template <typename T>
T lire_a(const QByteArray& b, int decalage)
{
    T v;
    std::memcpy(&v, b.constData() + decalage, sizeof v);
    return v;
}

// A TP whose bytes that effacer_TP and the assignments below leave alone still hold 0x5A, so byte
// comparisons show whether such bytes travel through the file.
enregistrement_TP TP_exemple()
{
    enregistrement_TP tp;
    std::memset(&tp, 0x5A, sizeof tp);  // leftovers everywhere
    effacer_TP(tp);
    tp.reserve_entete = 0;
    tp.ratio = QStringLiteral("30");
    tp.numero = 4;
    tp.titre = QStringLiteral("Câblage d'un tableau");
    tp.taches[1].competence = 23;
    tp.taches[1].repere = QStringLiteral("A");
    tp.taches[2].competence = 31;
    tp.taches[2].repere = QStringLiteral("A1");
    tp.taches[2].bareme = QStringLiteral("2.5");
    tp.taches[2].remarques = QStringLiteral("Vérifier le serrage");
    tp.poids_competences[1] = 12.0;
    tp.poids_competences[80] = 8.0;
    tp.savoirs[20] = QStringLiteral("S1");
    tp.activites[1] = QStringLiteral("A1-1 Préparer");
    tp.pour_epreuve = 1;
    // Eight characters: the file keeps the length byte 8 but only six characters, and reading caps
    // the length to 6.
    tp.epreuve = QStringLiteral("EP22ABCD");
    return tp;
}

}  // namespace

class TestOperationsTP : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        reinitialiser_globales_donnees();
    }

    void comptage_et_ajout()
    {
        QCOMPARE(nombre_TP(1), 0);
        QCOMPARE(ajouter_TP(1), 1);  // an empty semester: slot 1
        remplir(1, 3);
        QCOMPARE(nombre_TP(1), 3);
        QCOMPARE(nombre_TP(2), 0);
        // Semester 7 counts 0 TPs.
        QCOMPARE(nombre_TP(7), 0);

        // The free slot keeps an old exam flag after a delete: a new TP must not.
        suivi.TP_semestre[1][4].pour_epreuve = 1;
        suivi.TP_semestre[1][4].epreuve = QStringLiteral("EP2");
        suivi.TP_semestre[1][4].taches[5].repere = QStringLiteral("old");
        // The first free slot is 4; it is cleared, so the old exam flag, exam name and task label
        // are gone, and being untitled it does not show in titres.
        QCOMPARE(ajouter_TP(1), 4);
        QCOMPARE(int(suivi.TP_semestre[1][4].pour_epreuve), 0);
        QVERIFY(suivi.TP_semestre[1][4].epreuve.vide());
        QVERIFY(suivi.TP_semestre[1][4].taches[5].repere.vide());
        QCOMPARE(titres(1), (QStringList{"T1", "T2", "T3"}));

        // Title lookup is per semester and case-sensitive.
        QVERIFY(titre_TP_existe(1, QStringLiteral("T2")));
        QVERIFY(!titre_TP_existe(1, QStringLiteral("t2")));
        QVERIFY(!titre_TP_existe(2, QStringLiteral("T2")));
    }

    void plein_a_28()
    {
        // With every slot titled, adding, inserting and importing all return 0 and leave the
        // semester's bytes as they were.
        remplir(3, NB_TP);
        const QByteArray avant(reinterpret_cast<const char*>(&suivi.TP_semestre[3]), sizeof suivi.TP_semestre[3]);
        QCOMPARE(ajouter_TP(3), 0);
        QCOMPARE(inserer_TP(3, 5), 0);
        enregistrement_TP tp = TP_exemple();
        QString message;
        QCOMPARE(importer_TP_semestre(3, tp, &message), 0);
        QCOMPARE(message, QStringLiteral("Nombre maximal de TP(s) atteint !!..."));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&suivi.TP_semestre[3]), sizeof suivi.TP_semestre[3]), avant);

        remplir(4, NB_TP - 1);
        // One free slot is left: inserting before slot 1 shifts all 27 TPs up by one, so T27 ends
        // in the last slot and slot 1 is the untitled new one.
        QCOMPARE(inserer_TP(4, 1), 1);
        QCOMPARE(nombre_TP(4) + 1, NB_TP);  // the new slot is still untitled
        QCOMPARE(suivi.TP_semestre[4][NB_TP].titre.texte(), QStringLiteral("T27"));
    }

    void insertion_puis_retrait_rend_la_liste()
    {
        remplir(2, 5);
        suivi.TP_semestre[2][3].pour_epreuve = 1;
        suivi.TP_semestre[2][3].epreuve = QStringLiteral("EP1");
        // Byte copy of slots 1 to 5, taken after slot 3 got an exam flag, to check that an insert
        // followed by a remove restores them exactly.
        const QByteArray avant(reinterpret_cast<const char*>(&suivi.TP_semestre[2][1]), 5 * sizeof(enregistrement_TP));

        // Inserting before slot 3 moves T3 to T5 into slots 4 to 6 with their exam flag and data
        // (13 is T3's marker); the new slot 3 is cleared.
        QCOMPARE(inserer_TP(2, 3), 3);
        QCOMPARE(titres(2), (QStringList{"T1", "T2", "", "T3", "T4", "T5"}));
        QCOMPARE(int(suivi.TP_semestre[2][3].pour_epreuve), 0);
        QVERIFY(suivi.TP_semestre[2][3].epreuve.vide());
        QCOMPARE(int(suivi.TP_semestre[2][4].pour_epreuve), 1);  // the moved TP keeps its flag
        QCOMPARE(suivi.TP_semestre[2][4].taches[1].competence, 13);

        retirer_TP(2, 3);
        QCOMPARE(titres(2), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
        // Removing the inserted slot moves them back byte for byte and leaves slot 6 cleared,
        // where task 1's competence reads -1.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&suivi.TP_semestre[2][1]), 5 * sizeof(enregistrement_TP)), avant);
        QVERIFY(suivi.TP_semestre[2][6].titre.vide());
        QCOMPARE(suivi.TP_semestre[2][6].taches[1].competence, -1);

        // Cancelling a TP appended at the end clears only its slot.
        QCOMPARE(ajouter_TP(2), 6);
        suivi.TP_semestre[2][6].titre = QStringLiteral("Nouveau");
        retirer_TP(2, 6);
        QCOMPARE(titres(2), (QStringList{"T1", "T2", "T3", "T4", "T5"}));

        // Position 0 and position 6, one past the five TPs, are refused; removal at 0 or at 29,
        // past the 28 slots, changes nothing.
        QCOMPARE(inserer_TP(2, 0), 0);
        QCOMPARE(inserer_TP(2, 6), 0);
        retirer_TP(2, 0);
        retirer_TP(2, 29);
        QCOMPARE(nombre_TP(2), 5);
    }

    void suppression_et_rotations()
    {
        remplir(1, 5);
        remplir(2, 3);  // the other semester also has a "T3"
        for (int g = 1; g <= 2; ++g)
            for (int r = 1; r <= NB_ROTATIONS; ++r)
                for (int k = 1; k <= NB_SEANCES; ++k) {
                    // Semester 1's sessions cycle through "t3", "T4" and "T3" by k % 3, each with
                    // a date; semester 2's sessions all read "T3".
                    seance_rotation& se = suivi.rotations[1][g][r].seances[k];
                    se.titre_TP = (k % 3 == 0) ? QStringLiteral("T3") : (k % 3 == 1) ? QStringLiteral("t3")
                                                                                     : QStringLiteral("T4");
                    se.date = QStringLiteral("12/10/2026");
                    suivi.rotations[2][g][r].seances[k].titre_TP = QStringLiteral("T3");
                }
        // A student result naming "T3" must survive the deletion.
        suivi.eleves[1][1].resultats[1][1].titre_TP = QStringLiteral("T3");
        suivi.eleves[1][1].resultats[1][1].note_TP = 14.0;

        // Slots 4 and 5 move down whole (T4's marker 14 is now in slot 3), and the freed slot 5 is
        // cleared to a -1 competence and a -1.0 weight.
        QVERIFY(supprimer_TP(1, 3));
        QCOMPARE(titres(1), (QStringList{"T1", "T2", "T4", "T5"}));
        QCOMPARE(suivi.TP_semestre[1][3].taches[1].competence, 14);  // whole records moved
        QCOMPARE(suivi.TP_semestre[1][4].poids_competences[5], 5.0);
        QVERIFY(suivi.TP_semestre[1][5].titre.vide());
        QCOMPARE(suivi.TP_semestre[1][5].taches[1].competence, -1);
        QCOMPARE(suivi.TP_semestre[1][5].poids_competences[5], -1.0);

        // Only sessions titled exactly "T3" in semester 1 lose their title; their dates stay,
        // lowercase "t3" stays, and semester 2's rotations and the student result are untouched.
        for (int g = 1; g <= 2; ++g)
            for (int r = 1; r <= NB_ROTATIONS; ++r)
                for (int k = 1; k <= NB_SEANCES; ++k) {
                    const seance_rotation& se = suivi.rotations[1][g][r].seances[k];
                    const QString attendu = (k % 3 == 0) ? QString() : (k % 3 == 1) ? QStringLiteral("t3")
                                                                                    : QStringLiteral("T4");
                    QCOMPARE(se.titre_TP.texte(), attendu);
                    QCOMPARE(se.date.texte(), QStringLiteral("12/10/2026"));
                    QCOMPARE(suivi.rotations[2][g][r].seances[k].titre_TP.texte(), QStringLiteral("T3"));
                }
        QCOMPARE(suivi.eleves[1][1].resultats[1][1].titre_TP.texte(), QStringLiteral("T3"));
        QCOMPARE(suivi.eleves[1][1].resultats[1][1].note_TP, 14.0);
        QCOMPARE(titres(2), (QStringList{"T1", "T2", "T3"}));

        QVERIFY(supprimer_TP(1, 4));  // the last one
        QCOMPARE(titres(1), (QStringList{"T1", "T2", "T4"}));
        // Slot 4 is now empty, so a second deletion there fails, as do slot 0 and a semester
        // without TPs.
        QVERIFY(!supprimer_TP(1, 4));
        QVERIFY(!supprimer_TP(1, 0));
        QVERIFY(!supprimer_TP(5, 1));  // empty semester
        QCOMPARE(titres(1), (QStringList{"T1", "T2", "T4"}));
    }

    void TP_echange_aller_retour()
    {
        remplir(5, 2);
        // The exchange buffer holds a copy of slot 2; restoring it undoes later edits and brings
        // back T2 and its marker 12.
        copier_vers_TP_echange(5, 2);
        suivi.TP_semestre[5][2].titre = QStringLiteral("modifié");
        suivi.TP_semestre[5][2].taches[1].competence = 99;
        restaurer_depuis_TP_echange(5, 2);
        QCOMPARE(suivi.TP_semestre[5][2].titre.texte(), QStringLiteral("T2"));
        QCOMPARE(suivi.TP_semestre[5][2].taches[1].competence, 12);
    }

    void fichier_TPC_disposition()
    {
        const enregistrement_TP tp = TP_exemple();
        const QByteArray b = encoder_TPC(tp);
        // The offsets below add up: 50 tasks of 68 bytes from 88 reach 3488, 80 weights of 8 bytes
        // reach 4128, 20 knowledge items and then 20 activities of 256 bytes reach 14368, and the
        // exam flag, a length byte and six characters end at 14376.
        QCOMPARE(b.size(), 14376);
        // Each text is a length byte followed by its characters: "30" gives 2.
        QCOMPARE(int(b.at(4)), 2);                       // ratio length
        QCOMPARE(lire_a<qint32>(b, 32), 4);              // numero
        QCOMPARE(int(quint8(b.at(36))), 20);             // title length
        // The title's characters follow its length byte at one byte per character, with 'â' stored
        // as 0xE2.
        QCOMPARE(b.mid(37, 4), QByteArray("C\xE2" "bl"));
        QCOMPARE(lire_a<qint32>(b, 88), 23);             // task 1
        QCOMPARE(lire_a<qint32>(b, 88 + 68), 31);        // task 2
        // Within a task record: competence at +0, label length at +4, bareme characters at +11 and
        // remark length at +15.
        QCOMPARE(int(b.at(88 + 68 + 4)), 2);             // its label
        QCOMPARE(b.mid(88 + 68 + 11, 3), QByteArray("2.5"));
        QCOMPARE(int(b.at(88 + 68 + 15)), 19);           // its remark
        QCOMPARE(lire_a<double>(b, 3488), 12.0);         // weight of line 1
        QCOMPARE(lire_a<double>(b, 3488 + 79 * 8), 8.0); // of line 80
        QCOMPARE(int(b.at(4128 + 19 * 256)), 2);         // knowledge item 20
        QCOMPARE(int(b.at(9248)), 13);                   // activity 1
        QCOMPARE(int(b.at(14368)), 1);                   // exam flag
        QCOMPARE(int(b.at(14369)), 8);                   // exam name length, as held
        QCOMPARE(b.mid(14370, 6), QByteArray("EP22AB"));
    }

    void fichier_TPC_aller_retour()
    {
        DossierTest dossier;
        const QString chemin = dossier.chemin(QStringLiteral("tp.TPC"));
        QString erreur;
        QVERIFY(ecrire_fichier_TPC(chemin, TP_exemple(), &erreur));
        // The written file has exactly the encoded size.
        QCOMPARE(QFileInfo(chemin).size(), qint64(14376));

        enregistrement_TP lu;
        // The target is filled with 0x77 first, so any byte the reader leaves alone would show.
        std::memset(&lu, 0x77, sizeof lu);
        QVERIFY(lire_fichier_TPC(chemin, lu, &erreur));
        const enregistrement_TP origine = TP_exemple();
        // The record's first 14369 bytes, up to and including the exam flag, match the original's,
        // 0x5A leftovers included; the exam name's length comes back as 6.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&lu), 14369),
                 QByteArray(reinterpret_cast<const char*>(&origine), 14369));
        QCOMPARE(lu.epreuve.texte(), QStringLiteral("EP22AB"));
        QCOMPARE(int(lu.epreuve.longueur), 6);
        // The record's eight bytes at 14376, past the file's size, come back zero.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&lu) + 14376, 8), QByteArray(8, '\0'));

        // Write failures are reported.
        QVERIFY(!ecrire_fichier_TPC(dossier.chemin(QStringLiteral("absent/tp.TPC")), origine, &erreur));
        // The message names the file that failed.
        QVERIFY(erreur.contains(QStringLiteral("tp.TPC")));
        QVERIFY(!lire_fichier_TPC(dossier.chemin(QStringLiteral("absent.TPC")), lu, &erreur));
        QVERIFY(erreur.contains(QStringLiteral("absent.TPC")));
    }

    void fichier_TPC_refuse_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray bon = encoder_TPC(TP_exemple());
        // Each row must be refused: empty, one byte short, one byte long, a zero-filled
        // 100000-byte file, a title of three blanks and a zero-length title.
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("14375 octets") << bon.left(14375);
        QTest::newRow("14377 octets") << bon + QByteArray(1, '\0');
        QTest::newRow("fichier de suivi tronqué") << QByteArray(100000, '\0');
        QByteArray blanc = bon;
        blanc[36] = 3;
        blanc.replace(37, 3, "   ");
        QTest::newRow("intitulé blanc") << blanc;
        QByteArray sans = bon;
        sans[36] = 0;
        QTest::newRow("sans intitulé") << sans;
    }
    void fichier_TPC_refuse()
    {
        QFETCH(QByteArray, octets);
        DossierTest dossier;
        dossier.ecrire(QStringLiteral("x.TPC"), octets);
        enregistrement_TP cible;
        std::memset(&cible, 0x33, sizeof cible);
        QString erreur;
        QVERIFY(!lire_fichier_TPC(dossier.chemin(QStringLiteral("x.TPC")), cible, &erreur));
        QVERIFY(erreur.startsWith(QStringLiteral("Le fichier x.TPC n'a pas été importé.")));
        // A refused file leaves the target record untouched: every byte still holds 0x33.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&cible), sizeof cible), QByteArray(sizeof cible, 0x33));
    }

    void fichier_TPC_longueurs_bornees()
    {
        // Length bytes beyond what a field holds are capped on reading: ratio 20, title 50, task
        // label 5, remark 50, exam name 6.
        QByteArray b = encoder_TPC(TP_exemple());
        b[4] = char(255);                 // ratio
        b[36] = char(255);                // title
        b.replace(37, 2, "  ");           // ... starting with blanks
        b[88 + 4] = char(200);            // a label
        b[88 + 68 * 49 + 15] = char(255); // the remark of task 50
        b[9248 + 19 * 256] = char(255);   // activity 20: already at most 255
        b[14369] = char(10);              // exam name: 10 > 6
        enregistrement_TP tp;
        QString erreur;
        QVERIFY(decoder_TPC(b, tp, &erreur));
        QCOMPARE(int(tp.ratio.longueur), 20);
        QVERIFY(tp.titre.length() <= 50);
        // The title is also stripped of blanks at both ends.
        QVERIFY(!tp.titre.texte().startsWith(u' '));
        QVERIFY(!tp.titre.texte().endsWith(u' '));
        QCOMPARE(int(tp.taches[1].repere.longueur), 5);
        QCOMPARE(int(tp.taches[50].remarques.longueur), 50);
        QCOMPARE(int(tp.epreuve.longueur), 6);
        QCOMPARE(tp.epreuve.texte(), QStringLiteral("EP22AB"));
    }

    void importation()
    {
        remplir(1, 2, QStringLiteral("Soudure "));
        enregistrement_TP tp = TP_exemple();
        QString message;

        tp.titre = QStringLiteral("Soudure 2");
        // An exact title already in the semester is refused with a message, and nothing changes.
        QCOMPARE(importer_TP_semestre(1, tp, &message), 0);
        QCOMPARE(message, QStringLiteral("Importation impossible, un TP dans ce semestre porte déjà le même nom !"));
        QCOMPARE(titres(1), (QStringList{"Soudure 1", "Soudure 2"}));

        message.clear();
        tp.titre = QStringLiteral("soudure 2");  // another case is another title
        // The TP goes into the first free slot, 3, and the message stays empty.
        QCOMPARE(importer_TP_semestre(1, tp, &message), 3);
        QVERIFY(message.isEmpty());
        QCOMPARE(titres(1), (QStringList{"Soudure 1", "Soudure 2", "soudure 2"}));
        QCOMPARE(suivi.TP_semestre[1][3].numero, 4);  // the exporter's slot number
        QCOMPARE(suivi.TP_semestre[1][3].taches[2].remarques.texte(), QStringLiteral("Vérifier le serrage"));

        tp.titre = QStringLiteral("Soudure 2");  // the same title in another semester
        // Titles are checked per semester, so semester 2 takes it in slot 1.
        QCOMPARE(importer_TP_semestre(2, tp, &message), 1);
        QCOMPARE(titres(2), (QStringList{"Soudure 2"}));
    }

    void emplacement_libre_entre_deux_TP_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("emplacement");
        QTest::addColumn<QStringList>("apres");  // titles of slots 1..4
        QTest::newRow("ajouter") << "ajouter" << 2 << QStringList{"T1", "", "T3", ""};
        // Inserting before slot 1 moves T1 only as far as the empty slot 2, so T3 stays; inserting
        // before slot 3 moves T3 to slot 4 and slot 2 stays empty.
        QTest::newRow("inserer avant 1") << "inserer 1" << 1 << QStringList{"", "T1", "T3", ""};
        QTest::newRow("inserer avant 3") << "inserer 3" << 3 << QStringList{"T1", "", "", "T3"};
        QTest::newRow("importer") << "importer" << 2 << QStringList{"T1", "Import", "T3", ""};
    }
    void emplacement_libre_entre_deux_TP()
    {
        // A file written elsewhere may hold slots 1 and 3 with 2 empty: a new TP
        // takes the first empty slot (an insertion moves TPs only up to the first
        // empty slot after it) and the TP of slot 3 is kept whole.
        QFETCH(QString, operation);
        QFETCH(int, emplacement);
        QFETCH(QStringList, apres);
        remplir(1, 3);
        effacer_TP(suivi.TP_semestre[1][2]);
        // A whole copy of slot 3, compared byte for byte with wherever T3 ends up.
        const enregistrement_TP troisieme = suivi.TP_semestre[1][3];
        int obtenu = 0;
        if (operation == "ajouter") {
            obtenu = ajouter_TP(1);
        } else if (operation.startsWith("inserer")) {
            // The number after "inserer" is the slot to insert before.
            obtenu = inserer_TP(1, operation.section(' ', 1).toInt());
        } else {
            enregistrement_TP tp = TP_exemple();
            tp.titre = QStringLiteral("Import");
            QString message;
            obtenu = importer_TP_semestre(1, tp, &message);
            QVERIFY(message.isEmpty());
        }
        QCOMPARE(obtenu, emplacement);
        QStringList titres_obtenus;
        for (int k = 1; k <= 4; ++k)
            titres_obtenus << suivi.TP_semestre[1][k].titre.texte();
        QCOMPARE(titres_obtenus, apres);
        // The slot holding T3 afterwards: 3, or 4 when the insertion before slot 3 shifted it.
        const int place = int(apres.indexOf(QStringLiteral("T3"))) + 1;
        QCOMPARE(std::memcmp(&suivi.TP_semestre[1][place], &troisieme, sizeof troisieme), 0);
    }

    void aucun_emplacement_libre_apres_l_insertion()
    {
        // Slots 2..28 used, slot 1 empty: nothing after slot 5 is free, nothing moves.
        remplir(1, NB_TP);
        effacer_TP(suivi.TP_semestre[1][1]);
        // There is no empty slot after slot 5, so nothing moves and T28 stays last.
        QCOMPARE(inserer_TP(1, 5), 0);
        QCOMPARE(suivi.TP_semestre[1][NB_TP].titre.texte(), QStringLiteral("T28"));
        QCOMPARE(inserer_TP(1, 1), 0);  // an empty slot is no TP to insert before
        // Adding still finds slot 1.
        QCOMPARE(ajouter_TP(1), 1);
    }
};

QTEST_GUILESS_MAIN(TestOperationsTP)
#include "tst_operations_TP.moc"
