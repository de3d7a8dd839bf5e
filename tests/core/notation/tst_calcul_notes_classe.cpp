// The class marks table without windows: the LIS record, the year list and its
// repeats, the move between the selection lists, the table in each grading style
// and the layout of its printout.
#include <QtTest>

#include "core/notation/calcul_notes_classe.h"
#include "core/notation/regles_notation.h"
#include "core/tp/operations_rotations.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"

namespace {

// Sets the title and the exam flag of TP slot t in semester s.
void definir_TP(int s, int t, const QString& titre, bool epreuve = false)
{
    suivi.TP_semestre[s][t].titre = titre;
    suivi.TP_semestre[s][t].pour_epreuve = epreuve ? 1 : 0;
}

// Writes a graded result into result slot slot of student i in class c. The result slot need not
// match the TP slot, which lets the tests check that results are matched by title.
void noter(int c, int i, int s, int slot, const QString& titre, double note)
{
    resultat_TP& r = suivi.eleves[c][i].resultats[s][slot];
    r.titre_TP = titre;
    r.note_TP = note;
}

}  // namespace

class TestCalculNotesClasse : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from empty globals, with no fixture.
    void init() { reinitialiser_globales_donnees(); }

    void codage_LIS()
    {
        // The layout checked below has 60 entries of 51 bytes (a length byte, then up to 50 text
        // bytes), which fills 3060 bytes. A 4-byte little-endian class number follows, at offsets
        // 3060 to 3063, for 3064 bytes in all.
        const QByteArray o = coder_LIS({QStringLiteral("Mesure"), QStringLiteral("Câble €")}, 2);
        QCOMPARE(o.size(), 3064);
        QCOMPARE(int(quint8(o[0])), 6);
        QCOMPARE(o.mid(1, 6), QByteArray("Mesure"));
        QCOMPARE(int(quint8(o[51])), 7);
        // The second title takes 7 bytes, which are the length byte's value.
        QCOMPARE(o.mid(52, 7), QByteArray::fromHex("43E2626C652080"));
        // The third entry has length 0, which marks it as unused.
        QCOMPARE(int(quint8(o[102])), 0);
        QCOMPARE(o.mid(3060, 4), QByteArray::fromHex("02000000"));
        // Nothing but the two titles and the class is written.
        QCOMPARE(o.count('\0'), 3064 - 7 - 8 - 1);

        QStringList titres;
        int classe = 0;
        QVERIFY(decoder_LIS(o, &titres, &classe));
        QCOMPARE(titres, (QStringList{QStringLiteral("Mesure"), QStringLiteral("Câble €")}));
        QCOMPARE(classe, 2);
    }

    // Reading is refused unless the size is exactly 3064 and the class is between 1 and 3. The
    // rows try 0, 4 and -1, where -1 is the four 0xFF bytes.
    void lecture_LIS_refusee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray bon = coder_LIS({QStringLiteral("Mesure")}, 1);
        QTest::newRow("3063 octets") << bon.left(3063);
        QTest::newRow("3065 octets") << bon + QByteArray(1, '\0');
        QByteArray c0 = bon;
        c0[3060] = 0;
        QTest::newRow("classe 0") << c0;
        QByteArray c4 = bon;
        c4[3060] = 4;
        QTest::newRow("classe 4") << c4;
        QByteArray negatif = bon;
        negatif.replace(3060, 4, QByteArray::fromHex("FFFFFFFF"));
        QTest::newRow("classe -1") << negatif;
    }
    void lecture_LIS_refusee()
    {
        QFETCH(QByteArray, octets);
        // The outputs are preloaded, so the checks show that a refusal leaves them as they were.
        QStringList titres{QStringLiteral("avant")};
        int classe = 3;
        QVERIFY(!decoder_LIS(octets, &titres, &classe));
        QCOMPARE(titres, QStringList{QStringLiteral("avant")});
        QCOMPARE(classe, 3);
    }

    void lecture_LIS_entrees_etrangeres()
    {
        // A hole between entries, a length byte above 50, bytes after a text.
        QByteArray o(3064, 'x');
        // Every length byte is zeroed, then entry 0 gets length 3 and entry 2 gets length 200.
        // Entry 1, left at 0, is a hole that is skipped.
        for (int k = 0; k < 60; ++k)
            o[k * 51] = 0;
        o[0] = 3;
        o[2 * 51] = char(200);
        o.replace(3060, 4, QByteArray::fromHex("03000000"));
        QStringList titres;
        int classe = 0;
        QVERIFY(decoder_LIS(o, &titres, &classe));
        // Entry 0 stops after 3 of its x bytes. Length 200 is cut to the 50 bytes an entry holds.
        QCOMPARE(titres, (QStringList{QStringLiteral("xxx"), QString(50, u'x')}));
        QCOMPARE(classe, 3);
    }

    void fichier_LIS()
    {
        DossierTest d;
        const QString chemin = d.chemin("choix.LIS");
        QVERIFY(ecrire_fichier_LIS(chemin, {QStringLiteral("Mesure")}, 3));
        QStringList titres;
        int classe = 0;
        QVERIFY(lire_fichier_LIS(chemin, &titres, &classe));
        QCOMPARE(titres, QStringList{QStringLiteral("Mesure")});
        QCOMPARE(classe, 3);
        // A file one byte short is refused, just as the decoder refuses short data.
        d.ecrire("court.LIS", QByteArray(3063, '\0'));
        QVERIFY(!lire_fichier_LIS(d.chemin("court.LIS"), &titres, &classe));
        QVERIFY(!lire_fichier_LIS(d.chemin("absent.LIS"), &titres, &classe));
        // Into a folder that does not exist: refused, nothing written.
        QVERIFY(!ecrire_fichier_LIS(d.chemin("absent/choix.LIS"), {QStringLiteral("Mesure")}, 1));
    }

    void selection_coupee()
    {
        // Each title is cut to 50 characters. A list of 61 titles gives an empty result, while 60
        // are kept.
        QCOMPARE(titres_selection({QString(60, u'a')}), QStringList{QString(50, u'a')});
        QStringList longue;
        for (int k = 1; k <= 61; ++k)
            longue << QStringLiteral("T%1").arg(k);
        QVERIFY(titres_selection(longue).isEmpty());
        longue.removeLast();
        QCOMPARE(titres_selection(longue).size(), 60);
    }

    void periode()
    {
        // Class 3, semester 2 maps to semester 6. Before any TP exists, both the semester view and
        // the year view give a message.
        QCOMPARE(message_periode_sans_TP(suivi, 3, 2, true), QStringLiteral("Pas de TP pour ce semestre."));
        QCOMPARE(message_periode_sans_TP(suivi, 3, 2, false), QStringLiteral("Pas de TP sur l'année."));
        definir_TP(6, 4, QStringLiteral("Mesure"));  // terminale, semester 2: semester 6
        QCOMPARE(semestre_de(3, 2), 6);
        QCOMPARE(message_periode_sans_TP(suivi, 3, 2, true), QString());
        QCOMPARE(message_periode_sans_TP(suivi, 3, 1, true), QStringLiteral("Pas de TP pour ce semestre."));
        // The year view of class 3 finds the semester-6 TP, so semester 1 alone no longer empties
        // the year.
        QCOMPARE(message_periode_sans_TP(suivi, 3, 1, false), QString());
        QCOMPARE(message_periode_sans_TP(suivi, 2, 1, false), QStringLiteral("Pas de TP sur l'année."));
        QCOMPARE(titre_page_notes(1), QStringLiteral("Notes des TP de la classe de 2nd "));
        QCOMPARE(titre_selection_TP(2), QStringLiteral("Choisir les TP de la classe de Première sur l'année "));
    }

    void liste_de_l_annee()
    {
        // Class 2 covers semesters 3 and 4. The exam TP and the semester-5 TP are left out of its
        // year list.
        definir_TP(3, 2, QStringLiteral("B"));
        definir_TP(3, 1, QStringLiteral("A"));
        definir_TP(3, 5, QStringLiteral("Examen"), true);
        definir_TP(4, 3, QStringLiteral("C"));
        definir_TP(5, 1, QStringLiteral("Autre année"));
        QCOMPARE(TP_de_l_annee(suivi, 2), (QStringList{"A", "B", "C"}));
    }

    void doublons_data()
    {
        QTest::addColumn<QStringList>("titres");
        QTest::addColumn<QStringList>("doublons");
        QTest::newRow("aucun") << QStringList{"a", "b"} << QStringList{};
        QTest::newRow("casse") << QStringList{"Mesure", "mesure"} << QStringList{"mesure"};
        QTest::newRow("trois fois") << QStringList{"a", "b", "A", "a"} << QStringList{"a", "a"};
        QTest::newRow("deux paires") << QStringList{"x", "y", "X", "Y"} << QStringList{"Y", "X"};
    }
    void doublons()
    {
        QFETCH(QStringList, titres);
        QFETCH(QStringList, doublons);
        QCOMPARE(doublons_TP(titres), doublons);
    }

    void message_des_doublons()
    {
        definir_TP(1, 1, QStringLiteral("Mesure"));
        definir_TP(2, 1, QStringLiteral("mesure"));
        // The message is matched character for character, including the ", " written after every
        // name.
        QCOMPARE(message_doublons(doublons_TP(TP_de_l_annee(suivi, 1))),
                 QStringLiteral("Les fichiers mesure,  sont en doublons, il n'est pas posible de calculer les "
                                "moyennes pour les TP demandés"));
        QCOMPARE(message_doublons({"T", "T"}),
                 QStringLiteral("Les fichiers T, T,  sont en doublons, il n'est pas posible de calculer les "
                                "moyennes pour les TP demandés"));
    }

    void deplacement_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QList<int>>("lignes");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("cible_apres");
        QTest::addColumn<QStringList>("source_apres");
        const QStringList abcd{"a", "b", "c", "d"};
        QTest::newRow("sur y") << abcd << QList<int>{1, 3} << 1 << QStringList{"x", "b", "d", "y"}
                               << QStringList{"a", "c"};
        QTest::newRow("sous le dernier") << abcd << QList<int>{3, 0} << -1 << QStringList{"x", "y", "a", "d"}
                                         << QStringList{"b", "c"};
        QTest::newRow("en tête") << abcd << QList<int>{2} << 0 << QStringList{"c", "x", "y"}
                                 << QStringList{"a", "b", "d"};
    }
    void deplacement()
    {
        QFETCH(QStringList, source);
        QFETCH(QList<int>, lignes);
        QFETCH(int, position);
        QStringList cible{"x", "y"};
        deplacer_selection(cible, source, lignes, position);
        QTEST(cible, "cible_apres");
        QTEST(source, "source_apres");

        // Within one list nothing moves; the drag data carry the list and rows.
        QStringList meme = cible;
        deplacer_selection(meme, meme, {0}, 1);
        QCOMPARE(meme, cible);
        int liste = 0;
        QList<int> rangs;
        // Encoding and then decoding the drag data gives back the list id and the rows.
        QVERIFY(decoder_glisser(coder_glisser(LISTE_TP_CHOISIS, lignes), &liste, &rangs));
        QCOMPARE(liste, LISTE_TP_CHOISIS);
        QCOMPARE(rangs, lignes);
    }

    void remplissage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<double>>("notes");
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<QString>("drapeaux");  // one character per TP; '.' none
        QTest::addColumn<QString>("moyenne");
        QTest::addColumn<QChar>("drapeau_moyenne");
        using L = QList<double>;
        QTest::newRow("100 absences") << "100" << L{0.0, 100.0, -1.0, 12.0} << QStringList{"0.0", "ABS", "", "12.0"}
                                      << "M..."
                                      << "6.0" << QChar(u'M');
        QTest::newRow("100 seuil") << "100" << L{10.0, 9.9, 10.1} << QStringList{"10.0", "9.9", "10.1"} << ".M."
                                   << "10.0" << QChar();
        QTest::newRow("100 arrondi") << "100" << L{9.96} << QStringList{"10.0"} << "M"
                                     << "10.0" << QChar(u'M');
        // The mean of 16 and 15.99 is 15.995, which shows as B, the same letter as 15.99.
        QTest::newRow("010") << "010" << L{16.0, 15.99, 100.0} << QStringList{"A", "B", "ABS"} << "..."
                             << "B" << QChar();
        QTest::newRow("001") << "001" << L{16.0, 3.0, 100.0} << QStringList{"", "", "ABS"} << "AE."
                             << "" << QChar();
        QTest::newRow("sans style") << "" << L{12.0, 100.0} << QStringList{"", "ABS"} << ".."
                                    << "" << QChar();
        QTest::newRow("absent seulement") << "100" << L{100.0} << QStringList{"ABS"} << "."
                                          << "" << QChar();
    }
    void remplissage()
    {
        QFETCH(QString, mode);
        QFETCH(QList<double>, notes);
        QFETCH(QStringList, textes);
        QFETCH(QString, drapeaux);
        // TP k is placed in slot k, but its result goes in slot 10 - k, so cells are found by
        // title.
        for (int k = 1; k <= notes.size(); ++k) {
            definir_TP(5, k, QStringLiteral("TP %1").arg(k));
            noter(3, 2, 5, 10 - k, QStringLiteral("TP %1").arg(k), notes[k - 1]);
        }
        suivi.eleves[3][2].nom = QStringLiteral("Alice");
        const tableau_notes_classe t = remplir_notes_classe(suivi, 3, 5, true, {}, mode);
        QCOMPARE(t.lignes.size(), 1);
        const ligne_notes_classe& l = t.lignes[0];
        QCOMPARE(l.place, 2);
        QCOMPARE(l.nom, QStringLiteral("Alice"));
        // A row always has 28 cells, and those past the defined TPs are empty.
        QCOMPARE(l.notes.size(), 28);
        QCOMPARE(l.notes.mid(0, notes.size()), textes);
        QVERIFY(l.notes.mid(notes.size()).join(QString()).isEmpty());
        for (int k = 0; k < notes.size(); ++k)
            QCOMPARE(l.drapeaux[k], drapeaux[k] == u'.' ? QChar() : drapeaux[k]);
        QTEST(l.moyenne, "moyenne");
        QTEST(l.drapeau_moyenne, "drapeau_moyenne");
        QCOMPARE(t.titres_colonnes[0], QStringLiteral("TP 1"));
    }

    // Several graded slots of one title, in slot order (over the year: the first
    // in the first semester, the others in the second): the cell shows the last
    // one that writes, and agrees with the average.
    void meme_titre_plusieurs_slots_data()
    {
        QTest::addColumn<bool>("par_semestre");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<double>>("notes");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QChar>("drapeau");
        QTest::addColumn<QString>("moyenne");
        using L = QList<double>;
        QTest::newRow("noté puis non validé") << true << "100" << L{12.0, -1.0} << "12.0" << QChar() << "12.0";
        QTest::newRow("sous 10 puis non validé") << true << "100" << L{8.0, -1.0, -1.0} << "8.0" << QChar(u'M') << "8.0";
        QTest::newRow("non validé puis noté") << true << "100" << L{-1.0, 14.0} << "14.0" << QChar() << "14.0";
        QTest::newRow("deux notes") << true << "100" << L{8.0, 14.0} << "14.0" << QChar() << "11.0";
        QTest::newRow("noté puis absent") << true << "100" << L{12.0, 100.0} << "ABS" << QChar() << "12.0";
        QTest::newRow("absent puis non validé") << true << "100" << L{100.0, -1.0} << "ABS" << QChar() << "";
        QTest::newRow("lettre puis non validé") << true << "010" << L{16.0, -1.0} << "A" << QChar() << "A";
        QTest::newRow("couleur puis non validé") << true << "001" << L{3.0, -1.0} << "" << QChar(u'E') << "";
        QTest::newRow("année : non validé au second semestre")
            << false << "100" << L{12.0, -1.0} << "12.0" << QChar() << "12.0";
    }
    void meme_titre_plusieurs_slots()
    {
        QFETCH(bool, par_semestre);
        QFETCH(QString, mode);
        QFETCH(QList<double>, notes);
        suivi.eleves[2][3].nom = QStringLiteral("Alice");
        const QString titre = QStringLiteral("Mesure");
        definir_TP(3, 1, titre);
        definir_TP(4, 1, titre);
        for (int k = 0; k < notes.size(); ++k) {
            // For the semester view all results go in semester 3, at slots 2, 5 and 8. For the
            // year view the first goes in semester 3 and the rest in semester 4.
            const int semestre = par_semestre || k == 0 ? 3 : 4;
            noter(2, 3, semestre, 2 + 3 * k, titre, notes[k]);
        }
        const tableau_notes_classe t =
            remplir_notes_classe(suivi, 2, 3, par_semestre, QStringList{titre}, mode);
        QCOMPARE(t.lignes.size(), 1);
        QTEST(t.lignes[0].notes[0], "texte");
        QTEST(t.lignes[0].drapeaux[0], "drapeau");
        QTEST(t.lignes[0].moyenne, "moyenne");
    }

    // Class 1, semester 2 has students at places 1 and 4 only, so there are two rows. Bruno's mean
    // is (10 + 14) / 2 = 12.0. The exam result, the lowercase "mesure" and the semester-1 result
    // are not counted. Alice, with no marks, gets an empty mean.
    void eleves_et_colonnes()
    {
        // Students with a hole between them, TP slots with a hole, an exam TP.
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        suivi.eleves[1][4].nom = QStringLiteral("Bruno");
        definir_TP(2, 1, QStringLiteral("Mesure"));
        definir_TP(2, 2, QStringLiteral("Examen"), true);
        definir_TP(2, 4, QStringLiteral("Câblage"));
        noter(1, 4, 2, 1, QStringLiteral("Examen"), 15);
        noter(1, 4, 2, 2, QStringLiteral("Câblage"), 14);
        noter(1, 4, 2, 3, QStringLiteral("Mesure"), 10);
        noter(1, 4, 2, 4, QStringLiteral("mesure"), 2);  // another title
        noter(1, 4, 1, 1, QStringLiteral("Mesure"), 3);  // another semester
        const tableau_notes_classe t = remplir_notes_classe(suivi, 1, 2, true, {}, QStringLiteral("100"));
        QCOMPARE(t.lignes.size(), 2);
        QCOMPARE(t.lignes[0].nom, QStringLiteral("Alice"));
        QCOMPARE(t.lignes[0].moyenne, QString());
        QCOMPARE(t.lignes[1].place, 4);
        QCOMPARE(t.lignes[1].notes.mid(0, 4), (QStringList{"10.0", "", "", "14.0"}));
        QCOMPARE(t.lignes[1].moyenne, QStringLiteral("12.0"));
        // Columns follow TP slots: the exam slot and the empty slot 3 get empty titles.
        QCOMPARE(t.titres_colonnes.mid(0, 5), (QStringList{"Mesure", "", "", "Câblage", ""}));

        // Printed: every titled slot is headed and listed, the exam TP included.
        const QList<TP_imprime> TP = TP_imprimes(suivi, 2, true, {});
        QCOMPARE(legende_impression_notes(TP), (QStringList{"TP1 = Mesure", "TP2 = Examen", "TP4 = Câblage"}));
        const QList<QStringList> lignes = lignes_impression_notes(t, TP);
        QCOMPARE(lignes.size(), 3);
        // After the N°, Elève and Moyenne columns, TP slot 3, which has no title, gets an empty
        // header. There are 3 + 28 = 31 columns.
        QCOMPARE(lignes[0].mid(0, 7), (QStringList{"N°", "Elève", "Moyenne", "TP1", "TP2", "", "TP4"}));
        QCOMPARE(lignes[2].mid(0, 4), (QStringList{"4", "Bruno", "12.0", "10.0"}));
        QCOMPARE(lignes[2].size(), 31);
    }

    void sur_l_annee()
    {
        // For the year, class 2 reads semesters 3 and 4, and the selection order (Examen, Mesure)
        // sets the column order.
        suivi.eleves[2][1].nom = QStringLiteral("Alice");
        definir_TP(3, 1, QStringLiteral("Mesure"));
        definir_TP(4, 1, QStringLiteral("Mesure"));
        definir_TP(3, 2, QStringLiteral("Examen"));
        definir_TP(4, 2, QStringLiteral("Examen"), true);
        noter(2, 1, 3, 5, QStringLiteral("Mesure"), 8);
        noter(2, 1, 4, 5, QStringLiteral("Mesure"), 14);  // graded in both semesters: both count
        noter(2, 1, 3, 6, QStringLiteral("Examen"), 12);
        noter(2, 1, 4, 6, QStringLiteral("Examen"), 20);  // exam TP of semester 4: skipped
        noter(2, 1, 1, 6, QStringLiteral("Examen"), 0);   // another class year's semester
        const QStringList selection{QStringLiteral("Examen"), QStringLiteral("Mesure")};
        const tableau_notes_classe t = remplir_notes_classe(suivi, 2, 1, false, selection, QStringLiteral("100"));
        QCOMPARE(t.lignes.size(), 1);
        // The Mesure cell shows the later 14. The mean counts both Mesure marks and the semester-3
        // Examen. The semester-4 Examen is an exam TP and the semester-1 one belongs to another
        // class year.
        QCOMPARE(t.lignes[0].notes.mid(0, 2), (QStringList{"12.0", "14.0"}));
        QCOMPARE(t.lignes[0].moyenne, QStringLiteral("11.3"));  // (8 + 14 + 12) / 3
        QCOMPARE(t.titres_colonnes.mid(0, 3), (QStringList{"Examen", "Mesure", ""}));
        QCOMPARE(libelle_notes_classe(2, 3, false, QStringLiteral(" - a.EVA")),
                 QStringLiteral("Notes des TP de la classe de première sur une période donnée  - a.EVA"));
        QCOMPARE(libelle_notes_classe(1, 2, true, QString()),
                 QStringLiteral("Notes des TP de la classe de seconde du semestre 2"));
        QCOMPARE(legende_impression_notes(TP_imprimes(suivi, 1, false, selection)),
                 (QStringList{"TP1 = Examen", "TP2 = Mesure"}));
    }

    void classe_sans_eleve()
    {
        definir_TP(1, 1, QStringLiteral("Mesure"));
        // With no students the table has no rows, yet the printout still has the header and one
        // blank row of 31 cells.
        const tableau_notes_classe t = remplir_notes_classe(suivi, 1, 1, true, {}, QStringLiteral("100"));
        QVERIFY(t.lignes.isEmpty());
        const QList<QStringList> lignes = lignes_impression_notes(t, TP_imprimes(suivi, 1, true, {}));
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[1], QStringList(31));
    }

    void mise_en_page()
    {
        tableau_notes_classe t;
        for (int i = 1; i <= 30; ++i) {
            ligne_notes_classe l;
            l.place = i;
            l.nom = QStringLiteral("Élève %1").arg(i);
            l.moyenne = QStringLiteral("12.0");
            for (int k = 0; k < 28; ++k) {
                l.notes << QString();
                l.drapeaux << QChar();
            }
            t.lignes << l;
        }
        const QList<TP_imprime> TP{{1, QStringLiteral("Mesure")}, {2, QStringLiteral("Câblage")}};
        mesures_impression_notes m;
        m.page = QSize(3408, 2380);
        m.dpi_imprimante = 300;
        m.dpi_ecran = 96;
        m.hauteur_texte = 60;
        const QList<page_impression_notes> pages = disposer_impression_notes(
            QStringLiteral("Notes"), lignes_impression_notes(t, TP), legende_impression_notes(TP), m);
        QCOMPARE(pages.size(), 2);

        const int h = 75;  // 24 * 300 / 96
        for (const page_impression_notes& p : pages) {
            QCOMPARE(p.elements[0].sorte, element_impression_notes::Titre);
            QCOMPARE(p.elements[0].texte, QStringLiteral("Notes"));
            QCOMPARE(p.elements[0].rect.top(), 100);
            QVERIFY(p.elements[0].gras && p.elements[0].centre);
            QCOMPARE(p.elements[1].sorte, element_impression_notes::NumeroPage);
            QCOMPARE(p.elements[1].texte, QStringLiteral("- %1 -").arg(p.numero));
            QCOMPARE(p.elements[1].rect.top(), 2380 - 90);
            // The header row opens the table at y = 300.
            const element_impression_notes& n = p.elements[2];
            QCOMPARE(n.texte, QStringLiteral("N°"));
            QCOMPARE(n.rect, QRect(0, 300, 94, h));  // 30 * 300 / 96 = 93.75
            QVERIFY(n.gras && n.centre);
            QCOMPARE(p.elements[3].rect, QRect(94, 300, 500, h));
            QCOMPARE(p.elements[3].texte, QStringLiteral("Elève"));
            QCOMPARE(p.elements[4].texte, QStringLiteral("Moyenne"));
            QCOMPARE(p.elements[5].texte, QStringLiteral("TP1"));
            QCOMPARE(p.elements[5].rect.width(), 81);  // 26 * 300 / 96 = 81.25
            QCOMPARE(p.elements[7].texte, QString());
            // Nothing reaches the page number's line.
            for (const element_impression_notes& e : p.elements)
                if (e.sorte != element_impression_notes::NumeroPage)
                    QVERIFY(e.rect.bottom() < 2380 - 90);
        }
        // Page numbers count from 1.
        QCOMPARE(pages[1].numero, 2);

        // Every student row once, in order; the second page's first row after the header.
        QStringList noms;
        for (const page_impression_notes& p : pages)
            for (const element_impression_notes& e : p.elements)
                if (e.sorte == element_impression_notes::Cellule && e.rect.left() == 94 && !e.centre)
                    noms << e.texte;
        QCOMPARE(noms.size(), 30);
        QCOMPARE(noms.first(), QStringLiteral("Élève 1"));
        QCOMPARE(noms.last(), QStringLiteral("Élève 30"));
        // After the title and page-number elements and the 31 header cells, index 33 is the first
        // student row's N° cell on page 2.
        const element_impression_notes& suite = pages[1].elements[2 + 31];
        QCOMPARE(suite.rect.top(), 300 + h);
        QVERIFY(!suite.centre && !suite.gras);
        // Row cells: bold name and average, text from the left.
        QVERIFY(pages[1].elements[2 + 31 + 1].gras);
        QVERIFY(pages[1].elements[2 + 31 + 2].gras);
        QVERIFY(!pages[1].elements[2 + 31 + 3].gras);

        // The legend follows the table one line apart, at x = 2 * (300 div 96).
        QList<element_impression_notes> legende;
        for (const element_impression_notes& e : pages[1].elements)
            if (e.sorte == element_impression_notes::Legende)
                legende << e;
        QCOMPARE(legende.size(), 2);
        // Page 1 holds the header and 25 rows (300 + 26 * 75 <= 2290), page 2 the header and 5.
        QCOMPARE(pages[0].elements.size(), 2 + 26 * 31);
        // Page 2 has the header plus the last 5 students, so its table ends at 300 + 6 * 75 = 750.
        const int bas = 300 + 6 * h;
        QCOMPARE(legende[0].texte, QStringLiteral("TP1 = Mesure"));
        // The legend starts one text line (60) below the table, at x = 2 * 3 = 6, and each legend
        // line is 60 further down.
        QCOMPARE(legende[0].rect.topLeft(), QPoint(6, bas + 60));
        QCOMPARE(legende[1].rect.top(), bas + 120);
    }

    void legende_sur_une_nouvelle_page()
    {
        // A page that holds the header and two rows: the legend goes to page 2, at y = 300.
        tableau_notes_classe t;
        ligne_notes_classe l;
        l.place = 1;
        l.nom = QStringLiteral("Alice");
        t.lignes << l << l;
        const QList<TP_imprime> TP{{1, QStringLiteral("Mesure")}, {2, QStringLiteral("Câblage")}};
        mesures_impression_notes m;
        // At 96 dpi the row height stays 24, so the header and two rows end at 372. The
        // page-number line is at 472 - 90 = 382, which leaves too little room for a blank line and
        // the legend.
        m.page = QSize(1000, 300 + 3 * 24 + 90 + 10);
        m.dpi_imprimante = 96;
        m.dpi_ecran = 96;
        m.hauteur_texte = 20;
        const QList<page_impression_notes> pages = disposer_impression_notes(
            QStringLiteral("Notes"), lignes_impression_notes(t, TP), legende_impression_notes(TP), m);
        QCOMPARE(pages.size(), 2);
        // Page 2 holds only the title, the page number and the two legend lines. At a scale of 96
        // / 96 the legend's x is 2, and each line is 20 below the last.
        QCOMPARE(pages[1].elements.size(), 4);
        QCOMPARE(pages[1].elements[2].texte, QStringLiteral("TP1 = Mesure"));
        QCOMPARE(pages[1].elements[2].rect.top(), 300);
        QCOMPARE(pages[1].elements[3].rect.top(), 320);
        QCOMPARE(pages[1].elements[2].rect.left(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCalculNotesClasse)
#include "tst_calcul_notes_classe.moc"
