// Grading rules: choosers' selections, questions of a TP, letters, running mark,
// key check, and the writes into a student's graded slot.
#include <QtTest>

#include <cstring>

#include "core/variables.h"
#include "core/notation/regles_notation.h"
#include "core/tp/operations_rotations.h"
#include "support/fixture_notation.h"
#include "support/globales_test.h"

using namespace fixture_notation;

// Registers ligne_saisie with the meta-type system so that lists of it can be QTest data columns.
Q_DECLARE_METATYPE(ligne_saisie)

namespace {

// Numbers of the rotations listed for semester s, in list order.
QList<int> numeros_rotations(int s)
{
    QList<int> n;
    for (const rotation_listee& r : rotations_du_semestre(s, suivi))
        n.append(r.numero);
    return n;
}

// Returns a reference, so tests write straight into the shared record of place i, slot k of the
// fixture's class and semester.
resultat_TP& slot(int i, int k) { return suivi.eleves[CLASSE][i].resultats[SEMESTRE][k]; }

// Numbers the questions "1", "2", … and reads each pair as a scale, then a mark, from UTF-8.
QList<ligne_saisie> lignes(std::initializer_list<std::pair<const char*, const char*>> baremes_notes)
{
    QList<ligne_saisie> l;
    int j = 1;
    for (const auto& [b, n] : baremes_notes)
        l.append({QString::number(j++), QString::fromUtf8(b), QString::fromUtf8(n)});
    return l;
}

}  // namespace

class TestReglesNotation : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The globals are reset first, then filled by preparer.
        reinitialiser_globales_donnees();
        preparer();
    }

    void semestre_choisi_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("semestre_annee");
        QTest::addColumn<int>("semestre");
        // The semester is 2 × (class − 1) + the semester of the year: première S2 gives 2 × 1 + 2
        // = 4.
        QTest::newRow("seconde S1") << 1 << 1 << 1;
        QTest::newRow("seconde S2") << 1 << 2 << 2;
        QTest::newRow("première S1") << 2 << 1 << 3;
        QTest::newRow("première S2") << 2 << 2 << 4;
        QTest::newRow("terminale S1") << 3 << 1 << 5;
        QTest::newRow("terminale S2") << 3 << 2 << 6;
    }
    void semestre_choisi()
    {
        QFETCH(int, classe);
        QFETCH(int, semestre_annee);
        QFETCH(int, semestre);
        QCOMPARE(semestre_de(classe, semestre_annee), semestre);
    }

    void libelles_des_groupes()
    {
        // Without names, groups show their numbers.
        QCOMPARE(libelles_groupes(suivi, 2), QStringList({"1", "2"}));
        suivi.parametres.nom_groupe[1] = QStringLiteral("A");
        // Group 1's name shows for class 3 as well as class 2.
        QCOMPARE(libelles_groupes(suivi, 3), QStringList({"A", "2"}));
        suivi.parametres.nom_groupe[2] = QStringLiteral("B");
        QCOMPARE(libelles_groupes(suivi, 2), QStringList({"A", "B"}));
        QCOMPARE(libelles_groupes(suivi, 3), QStringList({"A", "B"}));
        // Class 1 keeps the numbers even though both names are set.
        QCOMPARE(libelles_groupes(suivi, 1), QStringList({"1", "2"}));
    }

    void rotations_du_semestre()
    {
        // The fixture sets up one rotation in SEMESTRE and none in semester 4.
        QVERIFY(semestre_a_une_rotation(suivi, SEMESTRE));
        QCOMPARE(numeros_rotations(SEMESTRE), QList<int>({1}));
        QVERIFY(!semestre_a_une_rotation(suivi, 4));

        // A name only in group 2's record passes the check, but lists nothing.
        suivi.rotations[4][2][3].nom = QStringLiteral("R3");
        QVERIFY(semestre_a_une_rotation(suivi, 4));
        QVERIFY(numeros_rotations(4).isEmpty());

        // The list carries the record numbers, gaps included.
        suivi.rotations[SEMESTRE][1][3].nom = QStringLiteral("Rotation C");
        QCOMPARE(numeros_rotations(SEMESTRE), QList<int>({1, 3}));

        // The arguments are semester, group and record; a single name anywhere in the record's
        // pairs is enough.
        QVERIFY(rotation_a_des_eleves(suivi, SEMESTRE, 1, 1));
        QVERIFY(!rotation_a_des_eleves(suivi, SEMESTRE, 2, 1));
        suivi.rotations[SEMESTRE][2][1].binomes[8][2] = QStringLiteral("X");
        QVERIFY(rotation_a_des_eleves(suivi, SEMESTRE, 2, 1));
        // Semester 0 and record 6 both give false.
        QVERIFY(!rotation_a_des_eleves(suivi, 0, 1, 1));
        QVERIFY(!rotation_a_des_eleves(suivi, SEMESTRE, 1, 6));
    }

    void listes_et_titre_de_la_page()
    {
        rotation& r = suivi.rotations[SEMESTRE][1][1];
        // Pair 4 has only its second member.
        r.binomes[4][2] = QStringLiteral("SEUL Max");
        // The lone member of pair 4 comes after the fixture's three students.
        QCOMPARE(eleves_rotation(r), QStringList({DUPONT, MARTIN, DURAND, "SEUL Max"}));
        r.seances[5].titre_TP = QStringLiteral("TP5");
        // TP titles come in session order, the fixture's TP1 and TP2 first.
        QCOMPARE(TP_rotation(r), QStringList({TP1, TP2, "TP5"}));

        // Group 2's record holds no name: the caption takes group 1's.
        QCOMPARE(titre_page_notation(suivi, 2, SEMESTRE, 2, 1, " - suivi.EVA"),
                 QStringLiteral("Notation de TP du groupe 2 de la classe de première - Rotation A  - suivi.EVA"));
        // With no rotation name and no file suffix, the caption ends in " -  " with nothing after
        // it.
        QCOMPARE(titre_page_notation(suivi, 1, 1, 1, 2, QString()),
                 QStringLiteral("Notation de TP du groupe 1 de la classe de seconde -  "));
    }

    void questions_suivent_les_reperes()
    {
        enregistrement_TP& tp = suivi.TP_semestre[SEMESTRE][3];
        // The record is cleared first, so only the three tasks below exist.
        effacer_TP(tp);
        tache(tp, 1, 11, "1", "2");
        // Task 2 has no repère, so it yields no question despite its competence and scale.
        tache(tp, 2, 12, "", "3");
        // Task 3 has a repère but no competence and no scale, and it is still a question.
        tache(tp, 3, -1, "1.2", "", "Propreté");
        const QList<question_TP> q = questions_TP(tp);
        QCOMPARE(q.size(), 2);
        QCOMPARE(q[0].tache, 1);
        QCOMPARE(q[1].tache, 3);
        QCOMPARE(q[1].repere, QStringLiteral("1.2"));
        QCOMPARE(q[1].competence, -1);
        QCOMPARE(q[1].bareme, QString());
        QCOMPARE(q[1].remarques, QStringLiteral("Propreté"));
    }

    void code_des_resultats_attendus()
    {
        // 12 gives "C1-2" and 22 gives "C2-2" with the fixture's competence lines.
        QCOMPARE(code_resultats_attendus(12), QStringLiteral("C1-2"));
        QCOMPARE(code_resultats_attendus(22), QStringLiteral("C2-2"));
        // Numbers without a matching line give an empty code.
        for (int sans_ligne : {-1, 0, 99, 1001, 2000000000})
            QCOMPARE(code_resultats_attendus(sans_ligne), QString());
        // Codes numbered from 0 show as C3 but the file is the one of the line's code.
        memo_competences = {QStringLiteral("C0-3 Lire")};
        QCOMPARE(code_resultats_attendus(3), QStringLiteral("C0-3"));
    }

    void premiere_definition_du_titre()
    {
        // Record 5 reuses TP1's title and is flagged for the exam.
        enregistrement_TP& doublon = suivi.TP_semestre[SEMESTRE][5];
        doublon.titre = TP1;
        doublon.pour_epreuve = 1;
        // The first record with the title wins: 1, not 5.
        QCOMPARE(definition_TP(suivi, SEMESTRE, TP1), 1);
        QVERIFY(TP_pour_epreuve(suivi, SEMESTRE, TP1));  // any flagged definition counts
        QVERIFY(!TP_pour_epreuve(suivi, SEMESTRE, TP2));
        // An unknown or empty title gives 0.
        QCOMPARE(definition_TP(suivi, SEMESTRE, "Inconnu"), 0);
        QCOMPARE(definition_TP(suivi, SEMESTRE, QString()), 0);
    }

    void lettres_data()
    {
        QTest::addColumn<double>("bareme");
        QTest::addColumn<double>("note");
        QTest::addColumn<QString>("lettre");
        // The letter bands change at 20 %, 40 %, 60 % and 80 % of the scale, bounds included: 0.6
        // / 3 = 0.2 gives D and 2.4 / 3 = 0.8 gives A, while 0.59 falls to E.
        QTest::newRow("b3 n0.6 limite de D") << 3.0 << 0.6 << "D";
        QTest::newRow("b3 n2.4 limite de A") << 3.0 << 2.4 << "A";
        QTest::newRow("b3 n1.2 limite de C") << 3.0 << 1.2 << "C";
        QTest::newRow("b3 n1.8 limite de B") << 3.0 << 1.8 << "B";
        QTest::newRow("b3 n0.59") << 3.0 << 0.59 << "E";
        QTest::newRow("b10 n2") << 10.0 << 2.0 << "D";
        QTest::newRow("b10 n8") << 10.0 << 8.0 << "A";
        QTest::newRow("b10 n7.9") << 10.0 << 7.9 << "B";
        QTest::newRow("b10 n10") << 10.0 << 10.0 << "A";
        QTest::newRow("b10 n0") << 10.0 << 0.0 << "E";
        // A mark above the scale or below zero gets no letter.
        QTest::newRow("b10 n11") << 10.0 << 11.0 << "";
        QTest::newRow("b10 n-1") << 10.0 << -1.0 << "";
        // A zero scale with a zero mark gives A.
        QTest::newRow("b0 n0") << 0.0 << 0.0 << "A";
    }
    void lettres()
    {
        QFETCH(double, bareme);
        QFETCH(double, note);
        QFETCH(QString, lettre);
        const QChar l = lettre_question(bareme, note);
        // A null QChar is compared as an empty string.
        QCOMPARE(l.isNull() ? QString() : QString(l), lettre);
    }

    void lettres_des_textes()
    {
        // Both values are read from text; "ABS", an empty mark or an empty scale give no letter.
        QCOMPARE(lettre_question(QStringLiteral("3"), QStringLiteral("0.6")), QChar(u'D'));
        QVERIFY(lettre_question(QStringLiteral("3"), QStringLiteral("ABS")).isNull());
        QVERIFY(lettre_question(QStringLiteral("3"), QString()).isNull());
        QVERIFY(lettre_question(QString(), QStringLiteral("1")).isNull());
        // Letters A to E map to columns 4 to 8, and columns outside that range give a null QChar.
        QCOMPARE(colonne_lettre(u'A'), 4);
        QCOMPARE(colonne_lettre(u'E'), 8);
        QCOMPARE(lettre_colonne(6), QChar(u'C'));
        QVERIFY(lettre_colonne(3).isNull());
        QVERIFY(lettre_colonne(9).isNull());
    }

    void valeurs_des_lettres_data()
    {
        QTest::addColumn<QString>("bareme");
        QTest::addColumn<QString>("lettres");  // A..E
        QTest::addColumn<QStringList>("notes");
        // Letters give 100, 75, 50, 25 and 0 % of the scale, written with three significant
        // digits: 0.75 × 3 = 2.25, and 0.25 × 0.5 = 0.125 is shown as "0.13".
        QTest::newRow("barème 3") << "3" << "ABCDE" << QStringList{"3.00", "2.25", "1.50", "0.75", "0.00"};
        // Only letters B and E are checked for this scale.
        QTest::newRow("barème 2") << "2" << "BE" << QStringList{"1.50", "0.00"};
        QTest::newRow("barème 15: 11.25 arrondi") << "15" << "ABC" << QStringList{"15.0", "11.3", "7.50"};
        QTest::newRow("barème 100") << "100" << "AB" << QStringList{"100", "75.0"};
        QTest::newRow("barème 0.5") << "0.5" << "D" << QStringList{"0.13"};
        // An unreadable scale gives an empty mark.
        QTest::newRow("barème illisible") << "1..2" << "A" << QStringList{""};
    }
    void valeurs_des_lettres()
    {
        QFETCH(QString, bareme);
        QFETCH(QString, lettres);
        QFETCH(QStringList, notes);
        for (int i = 0; i < lettres.size(); ++i) {
            const QString n = note_de_lettre(bareme, lettres[i]);
            QCOMPARE(n, notes[i]);
            QVERIFY(n.size() <= LONGUEUR_NOTE);
        }
    }

    void note_courante_data()
    {
        QTest::addColumn<QList<ligne_saisie>>("grille");
        QTest::addColumn<QString>("texte");
        // Marks are summed over summed scales and scaled to 20: (3 + 0 + 1) / (4 + 2 + 2) = 0.5
        // gives "10.0/20", so the empty mark still adds its scale.
        QTest::newRow("question vide comptée au barème") << lignes({{"4", "3"}, {"2", ""}, {"2", "1"}}) << "10.0/20";
        // One "ABS" turns the whole result into "ABS".
        QTest::newRow("une absence") << lignes({{"4", "3"}, {"2", "ABS"}}) << "ABS";
        QTest::newRow("rien de noté") << lignes({{"4", ""}, {"2", ""}}) << "";
        // A scale total of zero gives no result.
        QTest::newRow("barèmes nuls") << lignes({{"0", "0"}}) << "";
        // A line without a scale is skipped, its 5 included: 2 / 4 gives "10.0/20".
        QTest::newRow("ligne sans barème ignorée") << lignes({{"", "5"}, {"4", "2"}}) << "10.0/20";
        // "1.." counts as 0 but its scale stays: 4 / 8 gives "10.0/20".
        QTest::newRow("note illisible ne compte pas") << lignes({{"4", "1.."}, {"4", "4"}}) << "10.0/20";
        // 11.25 is rounded to one decimal, "11.3".
        QTest::newRow("arrondi à une décimale") << lignes({{"20", "11.25"}}) << "11.3/20";
        QTest::newRow("grille vide") << QList<ligne_saisie>() << "";
    }
    void note_courante()
    {
        QFETCH(QList<ligne_saisie>, grille);
        QFETCH(QString, texte);
        QCOMPARE(note_sur_20(grille), texte);
    }

    void saisie_note_data()
    {
        QTest::addColumn<QString>("bareme");
        QTest::addColumn<QString>("touche");
        QTest::addColumn<QString>("texte");  // the editor's text with the key applied
        QTest::addColumn<int>("resultat");
        // Stored as int because the data column is int.
        const int ok = int(Saisie::Acceptee), non = int(Saisie::Ignoree), trop = int(Saisie::Superieure);
        QTest::newRow("5 > 4") << "4" << "5" << "5" << trop;
        QTest::newRow("4 = 4") << "4" << "4" << "4" << ok;
        // "4.0" equals the scale of 4, so it is accepted.
        QTest::newRow("4.0") << "4" << "0" << "4.0" << ok;
        QTest::newRow("4.") << "4" << "." << "4." << ok;
        QTest::newRow("lettre") << "4" << "a" << "a" << non;
        QTest::newRow("virgule") << "4" << "," << "3," << non;
        // The check is on the whole text, so 3 followed by 0 reads as 30.
        QTest::newRow("3 puis 0 = 30") << "4" << "0" << "30" << trop;
        QTest::newRow("effacement puis 9") << "4" << "9" << "9" << trop;
        // A backspace is judged by the text it leaves: "19" is above 4.
        QTest::newRow("effacement au milieu de 1.9") << "4" << "\b" << "19" << trop;
        QTest::newRow("effacement") << "4" << "\b" << "" << ok;
        // An empty scale refuses every key, even a backspace.
        QTest::newRow("barème vide, chiffre") << "" << "1" << "1" << non;
        QTest::newRow("barème vide, effacement") << "" << "\b" << "" << non;
        // The five-character "1.255" is refused whatever its value.
        QTest::newRow("plus de 4 caractères") << "20" << "5" << "1.255" << non;
        // A lone point is accepted.
        QTest::newRow("point seul") << "4" << "." << "." << ok;
        // An unreadable scale accepts a digit.
        QTest::newRow("barème illisible") << "x" << "9" << "9" << ok;
    }
    void saisie_note()
    {
        QFETCH(QString, bareme);
        QFETCH(QString, touche);
        QFETCH(QString, texte);
        QFETCH(int, resultat);
        QCOMPARE(int(verifier_saisie_note(bareme, touche.at(0), texte)), resultat);
    }

    void regle_du_resultat()
    {
        // The TP's own slot wins over an earlier free one.
        slot(1, 5).titre_TP = TP1;
        // Slot 5 holds TP1 while slot 1 is still free, and 5 is returned.
        QCOMPARE(chercher_resultat(suivi, CLASSE, 1, SEMESTRE, TP1, true), 5);
        // No slot of that title: the first free one, only when a free one is wanted.
        slot(1, 1).titre_TP = QStringLiteral("Autre");
        // Slot 1 now holds another TP, so the first free slot is 2.
        QCOMPARE(chercher_resultat(suivi, CLASSE, 1, SEMESTRE, TP2, true), 2);
        QCOMPARE(chercher_resultat(suivi, CLASSE, 1, SEMESTRE, TP2, false), 0);
        // Every slot holding another TP: none.
        for (int k = 1; k <= NB_SLOTS; ++k)
            slot(2, k).titre_TP = QStringLiteral("T%1").arg(k);
        // MARTIN has no free slot and none titled TP1, so 0 and PasDePlace.
        QCOMPARE(chercher_resultat(suivi, CLASSE, 2, SEMESTRE, TP1, true), 0);
        QCOMPARE(possibilite_ecriture(suivi, CLASSE, SEMESTRE, MARTIN, TP1), Ecriture::PasDePlace);

        // The last student of a name counts; an unknown or empty name has no place.
        suivi.eleves[CLASSE][7].nom = DUPONT;
        // Place 7 now also holds DUPONT, and the later place is returned.
        QCOMPARE(chercher_eleve(suivi, CLASSE, DUPONT), 7);
        QCOMPARE(chercher_eleve(suivi, CLASSE, "Inconnu"), 0);
        QCOMPARE(chercher_eleve(suivi, CLASSE, QString()), 0);
        QCOMPARE(possibilite_ecriture(suivi, CLASSE, SEMESTRE, "Inconnu", TP1), Ecriture::EleveInconnu);
        // DURAND has a free slot, so the write is possible.
        QCOMPARE(possibilite_ecriture(suivi, CLASSE, SEMESTRE, DURAND, TP1), Ecriture::Faite);
    }

    void enregistrement_des_notes()
    {
        slot(1, 1).lignes[4].note = QStringLiteral("9");  // beyond the grid: kept
        const QList<ligne_saisie> grille = lignes({{"4", "3"}, {"2", ""}, {"2", "1.5"}});
        // The first free slot, 1, is used.
        QCOMPARE(enregistrer_notes(suivi, CLASSE, SEMESTRE, DUPONT, TP1, grille), Ecriture::Faite);
        QVERIFY(suivi_modifie);
        const resultat_TP& r = slot(1, 1);
        QCOMPARE(r.titre_TP.texte(), TP1);
        QCOMPARE(r.lignes[1].repere.texte(), QStringLiteral("1"));
        QCOMPARE(r.lignes[1].note.texte(), QStringLiteral("3"));
        QCOMPARE(r.lignes[2].note.texte(), QString());
        QCOMPARE(r.lignes[3].note.texte(), QStringLiteral("1.5"));
        QCOMPARE(r.lignes[4].note.texte(), QStringLiteral("9"));
        // The last argument is how many marks to read back, three here.
        QCOMPARE(notes_enregistrees(suivi, CLASSE, SEMESTRE, DUPONT, TP1, 3), QStringList({"3", "", "1.5"}));
        // A TP never marked loads nothing, even though a free slot exists.
        QCOMPARE(notes_enregistrees(suivi, CLASSE, SEMESTRE, DUPONT, TP2, 2), QStringList({"", ""}));
    }

    void rien_n_est_ecrit_sans_eleve_ni_place()
    {
        for (int k = 1; k <= NB_SLOTS; ++k)
            slot(2, k).titre_TP = QStringLiteral("T%1").arg(k);
        // A byte snapshot of the class, compared after the failed calls.
        const QByteArray avant = octets_classe();
        const QList<ligne_saisie> grille = lignes({{"4", "3"}});
        QCOMPARE(enregistrer_notes(suivi, CLASSE, SEMESTRE, "Parti", TP1, grille), Ecriture::EleveInconnu);
        QCOMPARE(enregistrer_notes(suivi, CLASSE, SEMESTRE, MARTIN, TP1, grille), Ecriture::PasDePlace);
        QCOMPARE(mettre_absent(suivi, CLASSE, SEMESTRE, "Parti", TP1), Ecriture::EleveInconnu);
        QCOMPARE(mettre_absent(suivi, CLASSE, SEMESTRE, MARTIN, TP1), Ecriture::PasDePlace);
        // MARTIN has no TP1 slot, so clearing has nothing to do.
        QCOMPARE(effacer_notation(suivi, CLASSE, SEMESTRE, MARTIN, TP1), Ecriture::RienAFaire);
        QVERIFY(octets_classe() == avant);
        QVERIFY(!suivi_modifie);
        // The failure message names the student; a done write has no message.
        QVERIFY(message_ecriture(Ecriture::EleveInconnu, "Parti").contains("Parti"));
        QCOMPARE(message_ecriture(Ecriture::Faite, "Parti"), QString());
    }

    void absent()
    {
        slot(1, 1).titre_TP = TP1;
        // A repère set before marking absent, to check it is kept.
        slot(1, 1).lignes[2].repere = QStringLiteral("1.2");
        // Every task line, 1 to NB_TACHES, gets "ABS".
        QCOMPARE(mettre_absent(suivi, CLASSE, SEMESTRE, DUPONT, TP1), Ecriture::Faite);
        QVERIFY(suivi_modifie);
        for (int j = 1; j <= NB_TACHES; ++j)
            QCOMPARE(slot(1, 1).lignes[j].note.texte(), QStringLiteral("ABS"));
        QCOMPARE(slot(1, 1).lignes[2].repere.texte(), QStringLiteral("1.2"));

        // Loaded back into a grid: the running mark reads ABS and no letter is ticked.
        const QStringList notes = notes_enregistrees(suivi, CLASSE, SEMESTRE, DUPONT, TP1, 3);
        QList<ligne_saisie> grille;
        // The grid is rebuilt from record 1's questions; the growing grid size pairs the k-th
        // question with the k-th mark.
        for (const question_TP& q : questions_TP(suivi.TP_semestre[SEMESTRE][1]))
            grille.append({q.repere, q.bareme, notes.at(grille.size())});
        QCOMPARE(note_sur_20(grille), QStringLiteral("ABS"));
        for (const ligne_saisie& l : grille)
            QVERIFY(lettre_question(l.bareme, l.note).isNull());
    }

    void autre_membre_du_binome_data()
    {
        QTest::addColumn<QStringList>("binomes");  // member 1, member 2 of pairs 1, 2, ...
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<QString>("autre");
        QTest::newRow("membre 1") << QStringList{"A", "B"} << "A" << "B";
        QTest::newRow("membre 2") << QStringList{"A", "B"} << "B" << "A";
        QTest::newRow("seul dans son binôme") << QStringList{"A", ""} << "A" << "";
        QTest::newRow("plusieurs binômes: le dernier") << QStringList{"A", "B", "C", "D", "A", "E"} << "A" << "E";
        QTest::newRow("membre 1 d'abord") << QStringList{"C", "A", "A", "B"} << "A" << "B";
        QTest::newRow("dernier binôme vide") << QStringList{"A", "B", "A", ""} << "A" << "";
        QTest::newRow("inconnu") << QStringList{"A", "B"} << "Z" << "";
        QTest::newRow("nom vide") << QStringList{"A", ""} << "" << "";
    }
    void autre_membre_du_binome()
    {
        QFETCH(QStringList, binomes);
        QFETCH(QString, eleve);
        QFETCH(QString, autre);
        rotation r;
        std::memset(&r, 0, sizeof r);
        // Item i goes to pair i / 2 + 1, member i % 2 + 1: i = 3 is pair 2, member 2.
        for (int i = 0; i < binomes.size(); ++i)
            r.binomes[i / 2 + 1][i % 2 + 1] = binomes[i];
        QCOMPARE(autre_membre(r, eleve), autre);
    }

    void effacement_libere_le_resultat()
    {
        // DURAND's slot 2 is filled by hand before being cleared.
        resultat_TP& r = slot(3, 2);
        r.titre_TP = TP1;
        r.lignes[1] = {};
        r.lignes[1].repere = QStringLiteral("1.1");
        r.lignes[1].note = QStringLiteral("4");
        r.note_TP = 15.0;
        r.moyenne_competences = 12.0;
        r.notes_competences[2] = 8.0;
        // Clearing finds the slot by TP1's title.
        QCOMPARE(effacer_notation(suivi, CLASSE, SEMESTRE, DURAND, TP1), Ecriture::Faite);
        QVERIFY(suivi_modifie);
        QVERIFY(r.titre_TP.vide());
        QVERIFY(r.lignes[1].note.vide());
        QVERIFY(r.lignes[1].repere.vide());
        // Cleared numbers read -1.
        QCOMPARE(r.note_TP, -1.0);
        QCOMPARE(r.moyenne_competences, -1.0);
        QCOMPARE(r.notes_competences[2], -1.0);
        // This message does not include the name it is given.
        QCOMPARE(message_ecriture(Ecriture::RienAFaire, DURAND), QStringLiteral("Aucune notation de ce TP pour l'élève "));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication only, without widgets.
QTEST_GUILESS_MAIN(TestReglesNotation)
#include "tst_regles_notation.moc"
