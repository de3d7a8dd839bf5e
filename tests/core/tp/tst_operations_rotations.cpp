// Rotations on the tracking record: lists with record numbers, deletion,
// the editor's content, storing, pairs applied to the following rotations and
// the drag-and-drop rules.
#include <QtTest>

#include <cstring>
#include <memory>

#include "core/variables.h"
#include "core/tp/operations_rotations.h"
#include "support/globales_test.h"

// Registers resultat_depot as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(resultat_depot)

namespace {

using bloc_rotations = decltype(fichier_suivi::rotations);

// Byte copy of the whole rotations block, taken before an operation so the test can prove which
// records moved and which stayed.
std::unique_ptr<bloc_rotations> copie_rotations()
{
    auto copie = std::make_unique<bloc_rotations>();
    std::memcpy(copie.get(), &suivi.rotations, sizeof(bloc_rotations));
    return copie;
}

// Compares every byte, so leftovers and padding count as well.
bool memes_octets(const rotation& a, const rotation& b) { return std::memcmp(&a, &b, sizeof(rotation)) == 0; }

// Every text of the record filled with a value that names its place.
void remplir_rotation(int s, int g, int r, const QString& marque)
{
    // Each text carries the marker, so a record moved to another index is told apart by its bytes.
    rotation& rec = suivi.rotations[s][g][r];
    rec.nom = marque;
    for (int i = 1; i <= NB_SEANCES; ++i) {
        rec.seances[i].titre_TP = QStringLiteral("TP %1 %2").arg(marque).arg(i);
        rec.seances[i].date = QStringLiteral("0%1/03/2027 %2").arg(i).arg(marque);
    }
    for (int k = 1; k <= 8; ++k)
        for (int m = 1; m <= 2; ++m)
            rec.binomes[k][m] = QStringLiteral("Eleve %1 %2.%3").arg(marque).arg(k).arg(m);
}

// Records 1 to n of semester s in both groups, marked R1g1, R1g2 and so on.
void nommer_rotations(int s, int n)
{
    for (int r = 1; r <= n; ++r) {
        remplir_rotation(s, 1, r, QStringLiteral("R%1g1").arg(r));
        remplir_rotation(s, 2, r, QStringLiteral("R%1g2").arg(r));
    }
}

// A record counts as empty only when its name, every session title and date, and every pair member
// are empty.
bool rotation_vide(const rotation& rec)
{
    if (!rec.nom.vide())
        return false;
    for (const seance_rotation& se : rec.seances)
        if (!se.titre_TP.vide() || !se.date.vide())
            return false;
    for (const auto& b : rec.binomes)
        for (const auto& m : b)
            if (!m.vide())
                return false;
    return true;
}

// Names go into places 1 onward of class year c.
void inscrire_eleves(int c, const QStringList& noms)
{
    for (int i = 0; i < noms.size(); ++i)
        suivi.eleves[c][i + 1].nom = noms[i];
}

// Only titles are set, starting from slot 1.
void definir_TP(int s, const QStringList& titres)
{
    for (int i = 0; i < titres.size(); ++i)
        suivi.TP_semestre[s][i + 1].titre = titres[i];
}

// "TP1" to "TPn", or the same numbers with the given prefix.
QStringList titres(int n, const QString& prefixe = QStringLiteral("TP"))
{
    QStringList t;
    for (int i = 1; i <= n; ++i)
        t << prefixe + QString::number(i);
    return t;
}

}  // namespace

class TestOperationsRotations : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        reinitialiser_globales_donnees();
    }

    // ---- lists of rotations ---------------------------------------------

    void listes_avec_numeros()
    {
        // Lists are built from group-1 names only, and each entry keeps its record number, so the
        // gap shows as 1 then 3; semester 2's record 2, named only in group 2, is therefore the
        // first free one below.
        suivi.rotations[2][1][1].nom = QStringLiteral("Automne");
        suivi.rotations[2][1][3].nom = QStringLiteral("Hiver");  // a gap left by a foreign file
        suivi.rotations[2][2][2].nom = QStringLiteral("Groupe 2 seul");  // never listed
        suivi.rotations[5][1][5].nom = QStringLiteral("Fin");

        listes_rotations listes;
        // The refill builds every semester's list afresh, so this stale entry of semester 4 must
        // be gone.
        listes[4] << rotation_listee{QStringLiteral("ancienne"), 1};  // emptied by the refill
        remplir_listes_rotations(listes);
        QCOMPARE(listes[2], (liste_rotations{{QStringLiteral("Automne"), 1}, {QStringLiteral("Hiver"), 3}}));
        QCOMPARE(listes[5], (liste_rotations{{QStringLiteral("Fin"), 5}}));
        // Semesters 1, 3, 4 and 6 have no group-1 name, so their lists are empty.
        for (int s : {1, 3, 4, 6})
            QVERIFY2(listes[s].isEmpty(), qPrintable(QString::number(s)));
        // Semesters 0 and 7 give empty lists.
        QVERIFY(rotations_du_semestre(0).isEmpty());
        QVERIFY(rotations_du_semestre(7).isEmpty());

        // "+" opens the first record whose group-1 name is empty, whatever the list length.
        QCOMPARE(premiere_rotation_libre(2), 2);
        QCOMPARE(premiere_rotation_libre(1), 1);
        nommer_rotations(6, 5);
        // With all five records named in both groups, no record is free and 0 comes back.
        QCOMPARE(premiere_rotation_libre(6), 0);
    }

    void eleves_par_annee()
    {
        // A class has students once any place holds a name, even place 30 alone; years 0 and 4
        // report false.
        QVERIFY(!classe_a_des_eleves(2));
        suivi.eleves[2][30].nom = QStringLiteral("Zoé");
        QVERIFY(classe_a_des_eleves(2));
        QVERIFY(!classe_a_des_eleves(1));
        QVERIFY(!classe_a_des_eleves(3));
        QVERIFY(!classe_a_des_eleves(0));
        QVERIFY(!classe_a_des_eleves(4));
    }

    // ---- deletion ----------------------------------------------------------

    void suppression_decale_les_deux_groupes_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("supprimee");
        // Rows: the number of named records and the one deleted, including the last one and the
        // only one.
        QTest::newRow("2 de 4") << 4 << 2;
        QTest::newRow("1 de 5") << 5 << 1;
        QTest::newRow("derniere de 3") << 3 << 3;
        QTest::newRow("la seule") << 1 << 1;
    }
    void suppression_decale_les_deux_groupes()
    {
        QFETCH(int, nombre);
        QFETCH(int, supprimee);
        const int s = 3;
        nommer_rotations(s, nombre);
        // Pairs written in advance into an unnamed record stay where they are.
        if (nombre < 5)
            suivi.rotations[s][1][5].binomes[1][1] = QStringLiteral("Prévu");
        nommer_rotations(4, 2);  // another semester, untouched
        const auto avant = copie_rotations();

        // The deletion returns true and marks the tracking record modified.
        QVERIFY(supprimer_rotation(s, supprimee));
        QVERIFY(suivi_modifie);
        for (int g = 1; g <= 2; ++g) {
            // Records before the deleted one keep their bytes; from it to nombre - 1, each takes
            // the bytes of the next record, in both groups.
            for (int r = 1; r < supprimee; ++r)
                QVERIFY(memes_octets(suivi.rotations[s][g][r], (*avant)[s][g][r]));
            for (int r = supprimee; r < nombre; ++r)
                QVERIFY2(memes_octets(suivi.rotations[s][g][r], (*avant)[s][g][r + 1]),
                         qPrintable(QStringLiteral("groupe %1 rotation %2").arg(g).arg(r)));
            // Record nombre is left empty, while records past it, such as record 5 with its
            // pre-written pairs, and all of semester 4 stay as they were.
            QVERIFY(rotation_vide(suivi.rotations[s][g][nombre]));
            for (int r = nombre + 1; r <= NB_ROTATIONS; ++r)
                QVERIFY(memes_octets(suivi.rotations[s][g][r], (*avant)[s][g][r]));
            for (int r = 1; r <= NB_ROTATIONS; ++r)
                QVERIFY(memes_octets(suivi.rotations[4][g][r], (*avant)[4][g][r]));
        }
        // The list is renumbered without a gap, from 1 to nombre - 1.
        const liste_rotations liste = rotations_du_semestre(s);
        QCOMPARE(liste.size(), nombre - 1);
        for (int i = 0; i < liste.size(); ++i)
            QCOMPARE(liste[i].numero, i + 1);
    }

    // A file with a gap (rotations 1 and 3 named, record 2 holding pairs applied
    // in advance): the shift runs up to the last named record, not up to the count.
    void suppression_avec_un_trou()
    {
        const int s = 6;
        remplir_rotation(s, 1, 1, QStringLiteral("Un"));
        remplir_rotation(s, 2, 1, QStringLiteral("Un2"));
        suivi.rotations[s][1][2].binomes[1][1] = QStringLiteral("Prévu");
        remplir_rotation(s, 1, 3, QStringLiteral("Trois"));
        remplir_rotation(s, 2, 3, QStringLiteral("Trois2"));
        // Pairs in record 5, past the last named record, must not move.
        suivi.rotations[s][2][5].binomes[2][2] = QStringLiteral("Plus loin");
        const auto avant = copie_rotations();

        // Deleting record 1 shifts records 2 and 3 down and empties record 3; from record 4 on
        // nothing moves.
        QVERIFY(supprimer_rotation(s, 1));
        for (int g = 1; g <= 2; ++g) {
            QVERIFY(memes_octets(suivi.rotations[s][g][1], (*avant)[s][g][2]));
            QVERIFY(memes_octets(suivi.rotations[s][g][2], (*avant)[s][g][3]));
            QVERIFY(rotation_vide(suivi.rotations[s][g][3]));
            for (int r = 4; r <= NB_ROTATIONS; ++r)
                QVERIFY(memes_octets(suivi.rotations[s][g][r], (*avant)[s][g][r]));
        }
        // Record 2 now holds "Trois", and record 1, holding only the pairs that were in record 2,
        // has no group-1 name, so it is the first free one.
        QCOMPARE(rotations_du_semestre(s), (liste_rotations{{QStringLiteral("Trois"), 2}}));
        QCOMPARE(premiere_rotation_libre(s), 1);
    }

    void suppression_refusee_sans_rien_changer()
    {
        nommer_rotations(1, 2);
        const auto avant = copie_rotations();
        // Refused: record 3 is not named, records 0 and 6 and semesters 0 and 7 are out of range.
        for (auto [s, r] : {std::pair{1, 3}, {1, 0}, {1, 6}, {0, 1}, {7, 1}})
            QVERIFY(!supprimer_rotation(s, r));
        // A refusal changes no byte and leaves the modified flag down.
        QVERIFY(std::memcmp(avant.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
        QVERIFY(!suivi_modifie);
    }

    // ---- the editor's content ------------------------------------------------

    void lecture_pour_l_editeur()
    {
        // Class year 1 students: semester 3 uses class year 2 and must not offer them.
        inscrire_eleves(1, {QStringLiteral("Ana"), QStringLiteral("Bob")});
        inscrire_eleves(2, {QStringLiteral("Chloé"), QStringLiteral("David"), QStringLiteral("Emma"),
                            QStringLiteral("Farid"), QStringLiteral("Gaël")});
        suivi.eleves[2][3].nom.vider();  // a free place inside the class
        definir_TP(3, {QStringLiteral("Moteur"), QStringLiteral("Câblage"), QStringLiteral("Mesures"),
                       QStringLiteral("Éclairage")});
        // Semester 4's titles are never offered for semester 3.
        definir_TP(4, {QStringLiteral("Autre semestre")});

        // A new rotation: everything offered.
        contenu_rotation neuve = lire_rotation(3, 1);
        QVERIFY(neuve.nom.isEmpty());
        // The emptied place 3 is skipped, and students appear in place order.
        QCOMPARE(neuve.eleves, (QStringList{"Chloé", "David", "Farid", "Gaël"}));
        QCOMPARE(neuve.TP_libres, (QStringList{"Moteur", "Câblage", "Mesures", "Éclairage"}));
        for (int g = 1; g <= 2; ++g) {
            QVERIFY(neuve.groupes[g].TP.isEmpty());
            QVERIFY(neuve.groupes[g].dates.isEmpty());
        }

        // Record 2 in both groups: students placed in a pair of either group leave the student
        // list, and titles used by either group leave TP_libres.
        rotation& g1 = suivi.rotations[3][1][2];
        rotation& g2 = suivi.rotations[3][2][2];
        g1.nom = QStringLiteral("Atelier");
        g1.binomes[3][2] = QStringLiteral("Farid");  // member 2 alone, in pair 3
        g2.binomes[8][1] = QStringLiteral("David");
        g1.seances[1].titre_TP = QStringLiteral("Mesures");
        g1.seances[2].date = QStringLiteral("12/01/2027");  // dates are listed by themselves
        g2.seances[4].titre_TP = QStringLiteral("Moteur");
        g2.seances[1].date = QStringLiteral("05/01/2027");

        // A pair with only member 2 set reads back as a one-name list.
        const contenu_rotation c = lire_rotation(3, 2);
        QCOMPARE(c.nom, QStringLiteral("Atelier"));
        QCOMPARE(c.groupes[1].binomes[3], QStringList{"Farid"});
        QCOMPARE(c.groupes[2].binomes[8], QStringList{"David"});
        // Of the five class year 2 places, the emptied one and the two placed in pairs drop out,
        // which leaves two.
        QCOMPARE(c.eleves, (QStringList{"Chloé", "Gaël"}));
        QCOMPARE(c.groupes[1].TP, QStringList{"Mesures"});
        QCOMPARE(c.groupes[2].TP, QStringList{"Moteur"});
        // Dates come from their own sessions: group 1's date is in session 2, while its title is
        // in session 1.
        QCOMPARE(c.groupes[1].dates, QStringList{"12/01/2027"});
        QCOMPARE(c.groupes[2].dates, QStringList{"05/01/2027"});
        // The two unused titles stay in semester order.
        QCOMPARE(c.TP_libres, (QStringList{"Câblage", "Éclairage"}));

        // A name in the group-2 record wins over the group-1 name.
        g2.nom = QStringLiteral("Nom groupe 2");
        QCOMPARE(lire_rotation(3, 2).nom, QStringLiteral("Nom groupe 2"));
        // Semester 6 lists class year 3, which is empty.
        QVERIFY(lire_rotation(6, 1).eleves.isEmpty());
    }

    void enregistrement_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QStringList>("tp");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("nom_relu");
        QTest::addColumn<QStringList>("tp_relus");
        QTest::addColumn<QStringList>("dates_relues");

        const QStringList cinq_dates{"01/02/2027", "08/02/2027", "15/02/2027", "22/02/2027", "01/03/2027"};
        // Rows: a longer name is cut to its first 20 characters, trailing blank included; dates
        // beyond the number of titles are dropped (3 titles keep 3 of 5 dates); fewer dates than
        // titles are kept as given; 8 titles are stored, but 9 store neither titles nor dates; a
        // title is cut to 50 and a date to 20; a blank name is kept as is.
        QTest::newRow("nom de 25 garde 20") << QStringLiteral("Rotation du premier trim")
                                            << titres(2) << cinq_dates.mid(0, 2)
                                            << QStringLiteral("Rotation du premier ") << titres(2) << cinq_dates.mid(0, 2);
        QTest::newRow("3 TP 5 dates") << QStringLiteral("R") << titres(3) << cinq_dates << QStringLiteral("R")
                                      << titres(3) << cinq_dates.mid(0, 3);
        QTest::newRow("moins de dates que de TP") << QStringLiteral("R") << titres(4) << cinq_dates.mid(0, 1)
                                                 << QStringLiteral("R") << titres(4) << cinq_dates.mid(0, 1);
        QTest::newRow("8 TP") << QStringLiteral("R") << titres(8) << cinq_dates << QStringLiteral("R") << titres(8)
                              << cinq_dates;
        QTest::newRow("9 TP rien") << QStringLiteral("R") << titres(9) << cinq_dates << QStringLiteral("R")
                                   << QStringList() << QStringList();
        QTest::newRow("titre et date coupes")
            << QStringLiteral("R") << QStringList{QString(60, u'T')} << QStringList{QString(30, u'9')}
            << QStringLiteral("R") << QStringList{QString(50, u'T')} << QStringList{QString(20, u'9')};
        QTest::newRow("nom de blancs") << QStringLiteral("   ") << QStringList() << QStringList()
                                       << QStringLiteral("   ") << QStringList() << QStringList();
    }
    void enregistrement()
    {
        QFETCH(QString, nom);
        QFETCH(QStringList, tp);
        QFETCH(QStringList, dates);
        QFETCH(QString, nom_relu);
        QFETCH(QStringList, tp_relus);
        QFETCH(QStringList, dates_relues);

        const int s = 2, r = 4;
        // Old content everywhere: it must be wiped first.
        remplir_rotation(s, 1, r, QStringLiteral("vieux"));
        remplir_rotation(s, 2, r, QStringLiteral("vieux2"));
        const auto avant = copie_rotations();

        contenu_rotation c;
        c.nom = nom;
        c.groupes[2].TP = tp;  // group 2 gets the row's lists
        c.groupes[2].dates = dates;
        // Group 1 gets a fixed title and one pair, so its checks run alongside every row.
        c.groupes[1].TP = QStringList{"Fixe"};
        c.groupes[1].binomes[1] = QStringList{"Ana", "Bob"};
        enregistrer_rotation(c, s, r);
        QVERIFY(suivi_modifie);

        const contenu_rotation relu = lire_rotation(s, r);
        QCOMPARE(relu.nom, nom_relu);
        QCOMPARE(relu.groupes[2].TP, tp_relus);
        QCOMPARE(relu.groupes[2].dates, dates_relues);
        QCOMPARE(relu.groupes[1].TP, QStringList{"Fixe"});
        // Group 1 was given no dates and keeps none; its pairs 2 to 8 and all of group 2's pairs
        // come back empty.
        QVERIFY(relu.groupes[1].dates.isEmpty());
        QCOMPARE(relu.groupes[1].binomes[1], (QStringList{"Ana", "Bob"}));
        for (int k = 2; k <= 8; ++k)
            QVERIFY(relu.groupes[1].binomes[k].isEmpty());
        for (int k = 1; k <= 8; ++k)
            QVERIFY(relu.groupes[2].binomes[k].isEmpty());
        // The name is stored in the group-1 record only; the group-2 record's name stays empty.
        QVERIFY(suivi.rotations[s][2][r].nom.vide());
        // Nothing else moved.
        for (int g = 1; g <= 2; ++g)
            for (int k = 1; k <= NB_ROTATIONS; ++k)
                if (k != r)
                    QVERIFY(memes_octets(suivi.rotations[s][g][k], (*avant)[s][g][k]));
    }

    void enregistrement_des_binomes()
    {
        const QString long60 = QString(60, u'L');
        contenu_rotation c;
        c.nom = QStringLiteral("Binômes");
        // Pairs 1, 4 and 8 of group 1 filled, the others empty: packed from pair 1.
        c.groupes[1].binomes[1] = QStringList{"Ana"};
        // The second member's 60 characters are cut to 50 on storing.
        c.groupes[1].binomes[4] = QStringList{"Bob", long60};
        c.groupes[1].binomes[8] = QStringList{"Chloé", "David"};
        c.groupes[2].binomes[2] = QStringList{"Emma", "Farid"};
        enregistrer_rotation(c, 1, 1);

        const rotation& g1 = suivi.rotations[1][1][1];
        QCOMPARE(g1.binomes[1][1].texte(), QStringLiteral("Ana"));
        // A pair with one name keeps it as member 1, and member 2 stays empty.
        QVERIFY(g1.binomes[1][2].vide());
        QCOMPARE(g1.binomes[2][1].texte(), QStringLiteral("Bob"));
        QCOMPARE(g1.binomes[2][2].texte(), QString(50, u'L'));
        QCOMPARE(g1.binomes[3][1].texte(), QStringLiteral("Chloé"));
        QCOMPARE(g1.binomes[3][2].texte(), QStringLiteral("David"));
        for (int k = 4; k <= 8; ++k)
            QVERIFY(g1.binomes[k][1].vide() && g1.binomes[k][2].vide());
        const rotation& g2 = suivi.rotations[1][2][1];
        // Group 2's pair 2 likewise moves to pair 1.
        QCOMPARE(g2.binomes[1][1].texte(), QStringLiteral("Emma"));
        QCOMPARE(g2.binomes[1][2].texte(), QStringLiteral("Farid"));
        QVERIFY(g2.binomes[2][1].vide());

        // On reopening the cut name is in the pair and the full name is offered again.
        suivi.eleves[1][1].nom = long60;
        // Place 2's student, already in pair 1, is not offered; the 60-character student is
        // offered, since the pair holds only 50 of its characters.
        suivi.eleves[1][2].nom = QStringLiteral("Ana");
        const contenu_rotation relu = lire_rotation(1, 1);
        QCOMPARE(relu.groupes[1].binomes[2], (QStringList{"Bob", QString(50, u'L')}));
        QCOMPARE(relu.eleves, QStringList{long60});
    }

    void appliquer_aux_rotations_suivantes()
    {
        const int s = 5;
        nommer_rotations(s, 5);
        const auto avant = copie_rotations();

        contenu_rotation c;
        // Only the pairs of records after rotation 2 are replaced, packed from pair 1; the names,
        // titles and dates there, and records 1 and 2, stay as they were.
        c.groupes[1].binomes[2] = QStringList{"Ana", "Bob"};
        c.groupes[1].binomes[5] = QStringList{"Chloé"};  // member 2 empty in the editor
        c.groupes[2].binomes[1] = QStringList{"David", "Emma"};
        c.groupes[1].TP = QStringList{"Pas appliqué"};
        c.nom = QStringLiteral("Pas appliqué");
        // Returns true and marks the tracking record modified.
        QVERIFY(appliquer_binomes(c, s, 2));
        QVERIFY(suivi_modifie);

        for (int g = 1; g <= 2; ++g) {
            for (int r = 1; r <= 2; ++r)
                QVERIFY(memes_octets(suivi.rotations[s][g][r], (*avant)[s][g][r]));
            for (int r = 3; r <= 5; ++r) {
                const rotation& rec = suivi.rotations[s][g][r];
                const rotation& vieux = (*avant)[s][g][r];
                QVERIFY(rec.nom == vieux.nom);
                for (int i = 1; i <= NB_SEANCES; ++i)
                    QVERIFY(rec.seances[i].titre_TP == vieux.seances[i].titre_TP &&
                            rec.seances[i].date == vieux.seances[i].date);
                // Group 1's pairs 2 and 5 become pairs 1 and 2, the second with member 2 empty;
                // pairs 3 to 8 are cleared.
                const QStringList attendus = g == 1 ? QStringList{"Ana", "Bob", "Chloé", ""}
                                                    : QStringList{"David", "Emma", "", ""};
                for (int k = 1; k <= 2; ++k)
                    for (int m = 1; m <= 2; ++m)
                        QCOMPARE(rec.binomes[k][m].texte(), attendus[(k - 1) * 2 + m - 1]);
                for (int k = 3; k <= 8; ++k)
                    QVERIFY(rec.binomes[k][1].vide() && rec.binomes[k][2].vide());
            }
        }

        // From the last rotation: nothing to apply.
        suivi_modifie = false;
        const auto apres = copie_rotations();
        // Rotation 5 is the last, so there is no following rotation: false, no byte changed, flag
        // left down.
        QVERIFY(!appliquer_binomes(c, s, 5));
        QVERIFY(std::memcmp(apres.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
        QVERIFY(!suivi_modifie);
    }

    // ---- drag and drop ----------------------------------------------------------

    void numeros_des_listes_de_binomes()
    {
        // Each of the 16 pair lists maps back to its group and rank through groupe_du_binome and
        // rang_du_binome.
        for (int g = 1; g <= 2; ++g)
            for (int k = 1; k <= 8; ++k) {
                const int n = liste_du_binome(g, k);
                QVERIFY(est_liste_binome(n));
                QCOMPARE(groupe_du_binome(n), g);
                QCOMPARE(rang_du_binome(n), k);
            }
        // The numbers fit rows of four, with group 1's ranks 2j-1 and 2j followed by group 2's:
        // group 1 rank 7 is 13, group 2 rank 7 is 15 and group 2 rank 6 is 12.
        QCOMPARE(liste_du_binome(1, 7), 13);
        QCOMPARE(liste_du_binome(2, 7), 15);
        QCOMPARE(liste_du_binome(2, 6), 12);
        // Group 3 has no list and gives 0.
        QCOMPARE(liste_du_binome(3, 1), 0);
    }

    void donnees_de_glisser_data()
    {
        QTest::addColumn<QByteArray>("donnees");
        QTest::addColumn<bool>("valides");
        QTest::addColumn<int>("source");
        QTest::addColumn<QList<int>>("lignes");
        // The encoded text is a source list number followed by row numbers, each after a single
        // blank; a missing row, list 0 or 21, a negative or non-numeric row or a doubled blank
        // makes it invalid, and the outputs end as source 0 with no rows.
        QTest::newRow("binome") << coder_glisser(16, {0, 1}) << true << 16 << QList<int>{0, 1};
        QTest::newRow("liste TP") << coder_glisser(LISTE_TP, {27}) << true << int(LISTE_TP) << QList<int>{27};
        QTest::newRow("vide") << QByteArray() << false << 0 << QList<int>{};
        QTest::newRow("sans ligne") << QByteArray("17") << false << 0 << QList<int>{};
        QTest::newRow("liste 0") << QByteArray("0 1") << false << 0 << QList<int>{};
        QTest::newRow("liste 21") << QByteArray("21 1") << false << 0 << QList<int>{};
        QTest::newRow("ligne negative") << QByteArray("17 -1") << false << 0 << QList<int>{};
        QTest::newRow("ligne non numerique") << QByteArray("17 x") << false << 0 << QList<int>{};
        QTest::newRow("blancs") << QByteArray("17  1") << false << 0 << QList<int>{};
    }
    void donnees_de_glisser()
    {
        QFETCH(QByteArray, donnees);
        QFETCH(bool, valides);
        QFETCH(int, source);
        QFETCH(QList<int>, lignes);
        int s = 0;
        QList<int> l;
        QCOMPARE(decoder_glisser(donnees, &s, &l), valides);
        QCOMPARE(s, source);
        QCOMPARE(l, lignes);
    }

    void acceptation_data()
    {
        QTest::addColumn<int>("cible");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("nb_cible");
        QTest::addColumn<bool>("accepte");
        // Pair lists take students only, up to two names.
        QTest::newRow("binome <- eleves") << 1 << int(LISTE_ELEVES) << 0 << true;
        QTest::newRow("binome 16 <- eleves, 1 nom") << 16 << int(LISTE_ELEVES) << 1 << true;
        // Two names fill a pair.
        QTest::newRow("binome plein") << 7 << int(LISTE_ELEVES) << 2 << false;
        QTest::newRow("binome <- binome") << 2 << 3 << 0 << false;
        QTest::newRow("binome <- liste TP") << 2 << int(LISTE_TP) << 0 << false;
        QTest::newRow("binome <- TP groupe 1") << 2 << int(TP_DANS_ROTATION_1) << 0 << false;
        // The student list takes names back from any pair.
        QTest::newRow("eleves <- binome 1") << int(LISTE_ELEVES) << 1 << 29 << true;
        QTest::newRow("eleves <- binome 15") << int(LISTE_ELEVES) << 15 << 0 << true;
        QTest::newRow("eleves <- eleves") << int(LISTE_ELEVES) << int(LISTE_ELEVES) << 3 << false;
        QTest::newRow("eleves <- liste TP") << int(LISTE_ELEVES) << int(LISTE_TP) << 3 << false;
        // A group's TP list: from the semester's list or the other group, never a 9th title.
        QTest::newRow("TP 1 <- liste TP") << int(TP_DANS_ROTATION_1) << int(LISTE_TP) << 0 << true;
        // A title from the other group is accepted while the group holds fewer than eight, here
        // seven.
        QTest::newRow("TP 1 <- TP 2") << int(TP_DANS_ROTATION_1) << int(TP_DANS_ROTATION_2) << 7 << true;
        QTest::newRow("TP 1 <- TP 1") << int(TP_DANS_ROTATION_1) << int(TP_DANS_ROTATION_1) << 1 << false;
        // Eight titles fill a group's list.
        QTest::newRow("TP 1 plein") << int(TP_DANS_ROTATION_1) << int(LISTE_TP) << 8 << false;
        QTest::newRow("TP 2 plein depuis TP 1") << int(TP_DANS_ROTATION_2) << int(TP_DANS_ROTATION_1) << 8 << false;
        QTest::newRow("TP 2 <- eleves") << int(TP_DANS_ROTATION_2) << int(LISTE_ELEVES) << 0 << false;
        QTest::newRow("TP 2 <- binome") << int(TP_DANS_ROTATION_2) << 9 << 0 << false;
        // The semester's TP list takes titles back from either group.
        QTest::newRow("liste TP <- TP 1") << int(LISTE_TP) << int(TP_DANS_ROTATION_1) << 27 << true;
        QTest::newRow("liste TP <- TP 2") << int(LISTE_TP) << int(TP_DANS_ROTATION_2) << 0 << true;
        QTest::newRow("liste TP <- eleves") << int(LISTE_TP) << int(LISTE_ELEVES) << 0 << false;
        // List 21 and source 0 are refused.
        QTest::newRow("liste inconnue") << 21 << int(LISTE_TP) << 0 << false;
        QTest::newRow("source inconnue") << int(LISTE_TP) << 0 << 0 << false;
    }
    void acceptation()
    {
        QFETCH(int, cible);
        QFETCH(int, source);
        QFETCH(int, nb_cible);
        QFETCH(bool, accepte);
        // The third argument is how many items the target already holds; with 0 as the fourth
        // argument every case is refused.
        QCOMPARE(accepte_glisser(cible, source, nb_cible, 1), accepte);
        QVERIFY(!accepte_glisser(cible, source, nb_cible, 0));
    }

    void depots_data()
    {
        QTest::addColumn<int>("cible");
        QTest::addColumn<int>("source");
        QTest::addColumn<QList<int>>("lignes");
        QTest::addColumn<int>("position");
        QTest::addColumn<resultat_depot>("resultat");
        QTest::addColumn<QStringList>("source_apres");
        QTest::addColumn<QStringList>("cible_apres");

        // Starting content: eleves {Ana, Bob, Chloé}, pair 1 of group 1 {Zoé},
        // TP_libres {A, B, C}, group 1 TPs {X, Y}, group 2 TPs {Y}.
        const int eleves = LISTE_ELEVES, libres = LISTE_TP, tp1 = TP_DANS_ROTATION_1, tp2 = TP_DANS_ROTATION_2;
        // Rows: with position -1 the dragged rows go to the end, otherwise before that row; a
        // position past the end, such as 5 in an empty pair, appends.
        QTest::newRow("eleve ajoute au binome") << 1 << eleves << QList<int>{1} << -1 << resultat_depot::depose
                                                << QStringList{"Ana", "Chloé"} << QStringList{"Zoé", "Bob"};
        QTest::newRow("eleve insere avant le premier") << 1 << eleves << QList<int>{2} << 0 << resultat_depot::depose
                                                       << QStringList{"Ana", "Bob"} << QStringList{"Chloé", "Zoé"};
        QTest::newRow("binome vide") << 2 << eleves << QList<int>{0} << 5 << resultat_depot::depose
                                     << QStringList{"Bob", "Chloé"} << QStringList{"Ana"};
        // A name dropped on the student list at position 1 goes between the first and second
        // students, and the pair is left empty.
        QTest::newRow("retour aux eleves au milieu") << eleves << 1 << QList<int>{0} << 1 << resultat_depot::depose
                                                     << QStringList{} << QStringList{"Ana", "Zoé", "Bob", "Chloé"};
        QTest::newRow("retour aux eleves sous le dernier") << eleves << 1 << QList<int>{0} << -1
                                                           << resultat_depot::depose << QStringList{}
                                                           << QStringList{"Ana", "Bob", "Chloé", "Zoé"};
        // A title taken from the semester's list leaves it; one dragged from the other group is
        // copied and stays there.
        QTest::newRow("TP pris dans la liste") << tp1 << libres << QList<int>{2} << 1 << resultat_depot::depose
                                               << QStringList{"A", "B"} << QStringList{"X", "C", "Y"};
        QTest::newRow("TP copie de l'autre groupe") << tp2 << tp1 << QList<int>{0} << -1 << resultat_depot::depose
                                                    << QStringList{"X", "Y"} << QStringList{"Y", "X"};
        // A title the group already has is not added again, yet the drop still counts as done.
        QTest::newRow("TP deja dans le groupe") << tp1 << tp2 << QList<int>{0} << 0 << resultat_depot::depose
                                                << QStringList{"Y"} << QStringList{"X", "Y"};
        // A title returned to the semester's list leaves the group and, at position 0, comes
        // first.
        QTest::newRow("TP rendu a la liste") << libres << tp1 << QList<int>{1} << 0 << resultat_depot::depose
                                             << QStringList{"X"} << QStringList{"Y", "A", "B", "C"};
        // Rows outside the source are skipped and a repeated row moves once, so only the first
        // title moves.
        QTest::newRow("lignes hors limites ignorees") << libres << tp1 << QList<int>{7, 0, -1, 0} << -1
                                                      << resultat_depot::depose << QStringList{"Y"}
                                                      << QStringList{"A", "B", "C", "X"};
        // No row, two more students for a pair already holding one, or a student dropped on the TP
        // list: refused, and nothing changes.
        QTest::newRow("aucune ligne") << libres << tp1 << QList<int>{} << -1 << resultat_depot::refuse
                                      << QStringList{"X", "Y"} << QStringList{"A", "B", "C"};
        QTest::newRow("troisieme eleve refuse") << 1 << eleves << QList<int>{0, 1} << -1 << resultat_depot::refuse
                                                << QStringList{"Ana", "Bob", "Chloé"} << QStringList{"Zoé"};
        QTest::newRow("eleve vers la liste TP") << libres << eleves << QList<int>{0} << -1 << resultat_depot::refuse
                                                << QStringList{"Ana", "Bob", "Chloé"} << QStringList{"A", "B", "C"};
    }
    void depots()
    {
        QFETCH(int, cible);
        QFETCH(int, source);
        QFETCH(QList<int>, lignes);
        QFETCH(int, position);
        QFETCH(resultat_depot, resultat);
        QFETCH(QStringList, source_apres);
        QFETCH(QStringList, cible_apres);

        contenu_rotation c;
        c.eleves = QStringList{"Ana", "Bob", "Chloé"};
        c.groupes[1].binomes[1] = QStringList{"Zoé"};
        c.TP_libres = QStringList{"A", "B", "C"};
        c.groupes[1].TP = QStringList{"X", "Y"};
        c.groupes[2].TP = QStringList{"Y"};

        // liste_de gives the list a number stands for within c, so both ends of the drop are
        // checked afterwards.
        QCOMPARE(deposer(c, cible, source, lignes, position), resultat);
        QCOMPARE(*liste_de(c, source), source_apres);
        QCOMPARE(*liste_de(c, cible), cible_apres);
    }

    void depots_refuses_sans_rien_changer()
    {
        contenu_rotation c;
        const QString long51 = QString(51, u'N');
        // Place 2 holds 51 characters and place 3 exactly 50; group 1 already has eight titles.
        c.eleves = QStringList{"Ana", long51, QString(50, u'M')};
        c.groupes[1].TP = titres(8, QStringLiteral("G1-"));
        c.TP_libres = QStringList{"Neuvième"};
        c.groupes[2].TP = QStringList{"Neuvième bis"};
        const contenu_rotation avant = c;

        // A name longer than a pair holds stays in the student list.
        QCOMPARE(deposer(c, 3, LISTE_ELEVES, {1}, -1), resultat_depot::nom_trop_long);
        // The refused drop leaves the whole content equal to the copy.
        QVERIFY(c == avant);
        QVERIFY(message_nom_trop_long(long51).contains(QStringLiteral("trop long pour un binôme")));
        // 50 characters fit.
        QCOMPARE(deposer(c, 3, LISTE_ELEVES, {2}, -1), resultat_depot::depose);
        QCOMPARE(c.groupes[1].binomes[3], QStringList{QString(50, u'M')});

        // A 9th title, from the semester's list or from the other group, is refused.
        const contenu_rotation plein = c;
        QCOMPARE(deposer(c, TP_DANS_ROTATION_1, LISTE_TP, {0}, -1), resultat_depot::refuse);
        QCOMPARE(deposer(c, TP_DANS_ROTATION_1, TP_DANS_ROTATION_2, {0}, 0), resultat_depot::refuse);
        QVERIFY(c == plein);
    }

    void aller_retour_de_TP_entre_groupes()
    {
        definir_TP(1, {QStringLiteral("Moteur"), QStringLiteral("Câblage")});
        contenu_rotation c = lire_rotation(1, 1);
        // The title moves from the semester's list to group 1 and is then copied to group 2.
        QCOMPARE(deposer(c, TP_DANS_ROTATION_1, LISTE_TP, {0}, -1), resultat_depot::depose);
        QCOMPARE(deposer(c, TP_DANS_ROTATION_2, TP_DANS_ROTATION_1, {0}, -1), resultat_depot::depose);
        QCOMPARE(c.groupes[1].TP, QStringList{"Moteur"});
        QCOMPARE(c.groupes[2].TP, QStringList{"Moteur"});
        QCOMPARE(c.TP_libres, QStringList{"Câblage"});
        // Back to the semester's list from group 2: it leaves group 2 only.
        QCOMPARE(deposer(c, LISTE_TP, TP_DANS_ROTATION_2, {0}, -1), resultat_depot::depose);
        QCOMPARE(c.groupes[1].TP, QStringList{"Moteur"});
        QVERIFY(c.groupes[2].TP.isEmpty());
        // It is appended to the semester's list even though group 1 still holds it.
        QCOMPARE(c.TP_libres, (QStringList{"Câblage", "Moteur"}));
    }
};

QTEST_GUILESS_MAIN(TestOperationsRotations)
#include "tst_operations_rotations.moc"
