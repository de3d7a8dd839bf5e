// The Template folder: paths, line files, typed formats, start-up loading and
// the shipped sample referential.
#include <QDir>
#include <QtTest>

#include "core/codes_competences.h"
#include "core/cp1252.h"
#include "core/variables.h"
#include "core/referentiel/template_fichiers.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"

namespace {

// The length is passed explicitly so that every byte of the literal is kept, including any zero
// byte that would end a plain C string.
QByteArray operator""_o(const char* s, std::size_t n)
{
    return QByteArray(s, qsizetype(n));
}

}  // namespace

class TestTemplateFichiers : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, so each one starts from the same global data.
    void init() { reinitialiser_globales_donnees();    }

    void couleurs_par_defaut()
    {
        // Before anything loads, the band colours are the module's defaults.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(couleurs_tranches[k], COULEURS_TRANCHES_DEFAUT[k - 1]);
    }

    // ---- lines ---------------------------------------------------------------

    void ecriture_octets_data()
    {
        // Each line is written in Windows-1252 and followed by CR LF, the last one included.
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("accents, euro, définition vide")
            << QStringList{"C1 Comp", "C1-1 ", "Élève €"} << "C1 Comp\r\nC1-1 \r\n\xC9l\xE8ve \x80\r\n"_o;
        // An empty list writes an empty file, while a single empty line writes just CR LF.
        QTest::newRow("liste vide") << QStringList{} << QByteArray();
        QTest::newRow("une ligne vide") << QStringList{""} << "\r\n"_o;
        QTest::newRow("espaces gardés") << QStringList{"  a  ", "", "b"} << "  a  \r\n\r\nb\r\n"_o;
    }
    void ecriture_octets()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QByteArray, octets);
        DossierTest dossier;
        QString erreur;
        // The name is taken relative to the Template folder inside the test folder, and on success
        // the error text is left empty.
        QVERIFY(ecrire_fichier_template(QStringLiteral("essai.txt"), lignes, &erreur));
        QVERIFY(erreur.isEmpty());
        QCOMPARE(dossier.lire("Template/essai.txt"), octets);
        // Reading back gives the very lines that were written, so the round trip loses nothing.
        const std::optional<QStringList> relues = lire_fichier_template(QStringLiteral("essai.txt"));
        QVERIFY(relues.has_value());
        QCOMPARE(*relues, lignes);
    }

    void lecture_octets_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        // CR LF, LF alone and CR alone each end a line. A final terminator adds no empty line, and
        // a last line without one is still read.
        QTest::newRow("CR LF") << "a\r\nb\r\n"_o << QStringList{"a", "b"};
        QTest::newRow("LF seul") << "a\nb\n"_o << QStringList{"a", "b"};
        QTest::newRow("CR seul") << "a\rb\r"_o << QStringList{"a", "b"};
        QTest::newRow("sans fin de ligne") << "a\r\nb"_o << QStringList{"a", "b"};
        // Here "a\n\r\nb" gives "a" and then an empty line: the LF ends "a", and the CR LF that
        // follows ends an empty line.
        QTest::newRow("mélange et ligne vide") << "a\n\r\nb\rc"_o << QStringList{"a", "", "b", "c"};
        QTest::newRow("lignes vides") << "\r\n\r\n"_o << QStringList{"", ""};
        QTest::newRow("fichier vide") << QByteArray() << QStringList{};
        QTest::newRow("Windows-1252") << "\xC9l\xE8ve \x80\r\n\x9C"_o << QStringList{"Élève €", "œ"};
        // Bytes that form valid UTF-8 are read as UTF-8, with or without a byte order mark, and
        // the mark itself is dropped.
        QTest::newRow("UTF-8 sans BOM") << "\xC3\x89l\xC3\xA8ve \xE2\x82\xAC\n"_o << QStringList{"Élève €"};
        QTest::newRow("UTF-8 avec BOM") << "\xEF\xBB\xBF" "C1 \xC3\xA9\n"_o << QStringList{"C1 é"};
        QTest::newRow("BOM et ASCII") << "\xEF\xBB\xBFX\r\n"_o << QStringList{"X"};
        // A lone 0xE9 makes the file invalid UTF-8, so the whole file is read as Windows-1252,
        // including the first two bytes, which then give "Ã©".
        QTest::newRow("UTF-8 invalide lu en 1252") << "\xC3\xA9 \xE9\r\n"_o << QStringList{"Ã© é"};
    }
    void lecture_octets()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        // Decoding is checked both on the bytes directly and through a file, and both must give
        // the same lines.
        QCOMPARE(decoder_lignes(octets), lignes);
        DossierTest dossier;
        dossier.ecrire("Template/essai.txt", octets);
        const std::optional<QStringList> lues = lire_fichier_template(QStringLiteral("essai.txt"));
        QVERIFY(lues.has_value());
        QCOMPARE(*lues, lignes);
    }

    void fichier_absent()
    {
        DossierTest dossier;
        QString erreur;
        // A missing file gives no value and no error message, so absence is not treated as a
        // failure.
        QVERIFY(!lire_fichier_template(QStringLiteral("absent.txt"), &erreur).has_value());
        QVERIFY(erreur.isEmpty());
        QVERIFY(!lire_liste_competences().has_value());
        // The typed readers give no value when their files are missing.
        QVERIFY(!lire_incrementer().has_value());
    }

    void caractere_refuse_garde_le_fichier()
    {
        DossierTest dossier;
        dossier.ecrire("Template/titre.txt", "ancien\r\n");
        QString erreur;
        // Ω has no Windows-1252 byte, so the write is refused and the message names that
        // character.
        QVERIFY(!ecrire_titre(QStringLiteral("Électricité Ω"), &erreur));
        QCOMPARE(erreur, message_caractere_refuse(QStringLiteral("Ω")));
        // A refused write leaves the old file exactly as it was.
        QCOMPARE(dossier.lire("Template/titre.txt"), "ancien\r\n"_o);

        // A line break inside a line would shift the lines after it: refused too.
        dossier.ecrire("Template/liste_competences.txt", "ancien\r\n");
        for (const char* ligne : {"C1-2 deux\nlignes", "C1-2 deux\rlignes"}) {
            erreur.clear();
            QVERIFY(!ecrire_liste_competences({QStringLiteral("C1-1 a"), QString::fromLatin1(ligne)}, &erreur));
            // The error text must mention the line break, and the file on disk stays the old one.
            QVERIFY2(erreur.contains(QStringLiteral("retour à la ligne")), qPrintable(erreur));
        }
        QCOMPARE(dossier.lire("Template/liste_competences.txt"), "ancien\r\n"_o);
    }

    void ecriture_impossible_signalee()
    {
        DossierTest dossier;
        // The target is a folder: nothing can replace it.
        QDir().mkpath(dossier.chemin("Template/titre.txt"));
        QString erreur;
        QVERIFY(!ecrire_titre(QStringLiteral("MELEC"), &erreur));
        // The failure message names the file that could not be written.
        QVERIFY2(erreur.contains(QStringLiteral("titre.txt")), qPrintable(erreur));
        // The folder is still there after the failed write, so it was not deleted to make room.
        QVERIFY(QFileInfo(dossier.chemin("Template/titre.txt")).isDir());
        // A missing Template folder is reported too, never taken for success.
        QVERIFY(QDir(dossier.chemin("Template")).removeRecursively());
        erreur.clear();
        // With the Template folder gone, writing the exam list fails and gives a message.
        QVERIFY(!ecrire_liste_epreuves({QStringLiteral("E31")}, &erreur));
        QVERIFY(!erreur.isEmpty());
    }

    void lignes_de_zone_de_texte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("lignes");
        // Empty text gives no lines, and a final line break adds none.
        QTest::newRow("vide") << "" << QStringList{};
        QTest::newRow("une ligne") << "a" << QStringList{"a"};
        QTest::newRow("fin de ligne finale") << "a\n" << QStringList{"a"};
        // A single line break is one empty line.
        QTest::newRow("ligne vide seule") << "\n" << QStringList{""};
        // CR LF counts as one break, not two.
        QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
    }
    void lignes_de_zone_de_texte()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, lignes);
        QCOMPARE(lignes_de_texte(texte), lignes);
    }

    // Lines put in a box of several lines: each stays one line of it, a line
    // break it holds reading as a space, so the box gives back as many lines.
    void lignes_mises_en_zone_de_texte_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("lues");
        QTest::newRow("sans saut") << QStringList{"a", "", "b"} << QStringList{"a", "", "b"};
        QTest::newRow("CR") << QStringList{"a\rb", "c"} << QStringList{"a b", "c"};
        QTest::newRow("LF") << QStringList{"a", "b\nc"} << QStringList{"a", "b c"};
        // Each of the two bytes of a CR LF becomes its own space, so "a\r\nb" reads back as "a
        // b".
        QTest::newRow("CR LF, un espace par octet") << QStringList{"a\r\nb"} << QStringList{"a  b"};
        // A break at the end of a line becomes a trailing space instead of adding a line.
        QTest::newRow("en fin de ligne") << QStringList{"a\n", "b"} << QStringList{"a ", "b"};
        // The Unicode line and paragraph separators are also turned into spaces.
        QTest::newRow("séparateurs Unicode") << QStringList{QStringLiteral("a\u2028b\u2029c")}
                                              << QStringList{"a b c"};
    }
    void lignes_mises_en_zone_de_texte()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, lues);
        QCOMPARE(lignes_de_texte(texte_des_lignes(lignes)), lues);
    }

    // ---- paths ---------------------------------------------------------------

    void chemins()
    {
        DossierTest dossier;
        // Paths are built inside the Template folder of the program folder.
        QCOMPARE(chemin_template(FICHIER_TITRE), dossier.chemin("Template/titre.txt"));
        QString chemin;
        // Exam part n is stored as "<exam>-E<n>.txt".
        QVERIFY(chemin_epreuve(QStringLiteral("E31"), 2, &chemin));
        QCOMPARE(chemin, dossier.chemin("Template/E31-E2.txt"));
        // Expected results go to the Resultats_attendus subfolder, one file per competence code.
        QVERIFY(chemin_resultats_attendus(QStringLiteral("C1-2"), &chemin));
        QCOMPARE(chemin, dossier.chemin("Template/Resultats_attendus/C1-2.txt"));
    }

    void noms_refuses_data()
    {
        QTest::addColumn<QString>("nom");
        // Refused names contain a path separator, are "..", are empty, or hold a control
        // character.
        QTest::newRow("../x") << "../x";
        QTest::newRow("a/b") << "a/b";
        QTest::newRow("..") << "..";
        QTest::newRow("vide") << "";
        QTest::newRow("barre inverse") << "a\\b";
        QTest::newRow("tabulation") << "E3\t1";
        QTest::newRow("fin de ligne") << "E3\n";
    }
    void noms_refuses()
    {
        QFETCH(QString, nom);
        DossierTest dossier;
        // "../x" with part 1 would reach this file just outside Template. These two files are the
        // only ones that must remain at the end.
        dossier.ecrire("x-E1.txt", "hors du template\r\n");
        dossier.ecrire("Template/Resultats_attendus/C1-1.txt", "r\r\n");
        QVERIFY(!nom_fichier_simple(nom));

        QString erreur;
        definition_epreuve d;
        // The definition has content, so a save that got past the name check would write
        // something.
        d.definition = QStringList{"écrasé ?"};
        QVERIFY(!enregistrer_epreuve(nom, d, &erreur));
        // Saving, reading an exam part, and writing or reading expected results all refuse the
        // name with the same message and do nothing on disk.
        QCOMPARE(erreur, message_nom_refuse(nom));
        QCOMPARE(dossier.lire("x-E1.txt"), "hors du template\r\n"_o);

        erreur.clear();
        QVERIFY(!lire_fichier_epreuve(nom, 1, &erreur).has_value());
        QCOMPARE(erreur, message_nom_refuse(nom));

        erreur.clear();
        QVERIFY(!ecrire_resultats_attendus(nom, {QStringLiteral("r")}, &erreur));
        QCOMPARE(erreur, message_nom_refuse(nom));
        erreur.clear();
        QVERIFY(!lire_resultats_attendus(nom, &erreur).has_value());
        QCOMPARE(erreur, message_nom_refuse(nom));

        // Nothing was created anywhere in the program folder.
        QStringList fichiers;
        // The whole program folder is walked, subfolders included, to prove that no file was
        // created anywhere.
        QDirIterator it(dossier.chemin(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            fichiers << QDir(dossier.chemin()).relativeFilePath(it.next());
        fichiers.sort();
        QCOMPARE(fichiers, (QStringList{"Template/Resultats_attendus/C1-1.txt", "x-E1.txt"}));
    }

    void noms_acceptes()
    {
        // Spaces, dots, dashes and accented letters are all allowed in a name.
        for (const char* nom : {"E31", "C1-2", "EP2 a", "CA0-1", "É.1"})
            QVERIFY2(nom_fichier_simple(QString::fromUtf8(nom)), nom);
    }

    // ---- competences -------------------------------------------------------

    void reglages_premiere_ligne_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("prefixe");
        QTest::addColumn<bool>("court");
        // The prefix is the letters in front of the first digit of the first line's code.
        QTest::newRow("C1-1") << "C1-1 x" << "C" << false;
        // Short codes are used when the first code's group digit is 0, as in C0-1 or CA0-1, but
        // not for CB2-1.
        QTest::newRow("liste simple C0-1") << "C0-1 x" << "C" << true;
        QTest::newRow("lettre CA0-1") << "CA0-1 x" << "CA" << true;
        QTest::newRow("lettre CB2-1") << "CB2-1 x" << "CB" << false;
        // A line with no digit, or an empty line, gives no prefix and long codes.
        QTest::newRow("sans chiffre") << "Compétences" << "" << false;
        QTest::newRow("vide") << "" << "" << false;
    }
    void reglages_premiere_ligne()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, prefixe);
        QFETCH(bool, court);
        const reglages_competences r = reglages_ligne_1(ligne);
        QCOMPARE(r.prefixe, prefixe);
        QCOMPARE(r.code_court, court);
    }

    void liste_limitee_a_80_lignes()
    {
        DossierTest dossier;
        QStringList lignes;
        for (int i = 1; i <= 85; ++i)
            lignes << QStringLiteral("C%1-%2 compétence %3").arg(1 + (i - 1) / 10).arg((i - 1) % 10).arg(i);
        QVERIFY(ecrire_liste_competences(lignes));
        QStringList messages;
        // Reading keeps only the first 80 lines and gives a single message that mentions the 85
        // lines found.
        const std::optional<QStringList> lues = lire_liste_competences(&messages);
        QVERIFY(lues.has_value());
        QCOMPARE(lues->size(), 80);
        QCOMPARE(lues->last(), lignes.at(79));
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QStringLiteral("85")));

        // Start-up loading applies the same limit to the globals and passes on the same message.
        const template_demarrage d = charger_template_demarrage();
        QCOMPARE(nombre_competences, 80);
        QCOMPARE(memo_competences.size(), 80);
        QCOMPARE(d.messages, messages);
    }

    void feuilles_et_parametres()
    {
        const QStringList complete{"C1 Préparer", "C1-1 Analyser", "C1-2 ", "C2 Réaliser", "C2-1 Câbler"};
        // Only lines with a code of the form group-number are leaves; the group headings C1 and C2
        // are dropped, and an empty text is kept.
        QCOMPARE(feuilles(complete), (QStringList{"C1-1 Analyser", "C1-2 ", "C2-1 Câbler"}));
        // A code with empty text still gets the separating space.
        QCOMPARE(ligne_liste(QStringLiteral("C1-2"), QString()), QStringLiteral("C1-2 "));
        // A short parameter file reads as "no exam" for the missing lines.
        const QStringList parametres{"E2", ""};
        // Competences are numbered from 1. Index 0, or an index past the end of the parameters,
        // gives an empty exam name.
        QCOMPARE(epreuve_de_competence(parametres, 1), QStringLiteral("E2"));
        QCOMPARE(epreuve_de_competence(parametres, 2), QString());
        QCOMPARE(epreuve_de_competence(parametres, 3), QString());
        QCOMPARE(epreuve_de_competence(parametres, 0), QString());
    }

    void marqueur_liste_simple()
    {
        DossierTest dossier;
        QVERIFY(!liste_simple_existe());
        // The marker file holds the single line "liste simple".
        QVERIFY(ecrire_marqueur_liste_simple());
        QCOMPARE(dossier.lire("Template/liste_competences_simple.txt"), "liste simple\r\n"_o);
        memo_competences = QStringList{"C1-1 a", "C2-1 b"};
        // With the marker present, all competences fall into group 1, which spans numbers 1 to
        // 100.
        QVERIFY(calculer_groupes_competences());
        QCOMPARE(groupes_competences[1].premier, 1);
        QCOMPARE(groupes_competences[1].dernier, 100);
        QVERIFY(supprimer_marqueur_liste_simple());
        // Removing a marker that is already gone still succeeds.
        QVERIFY(supprimer_marqueur_liste_simple());  // already gone: fine
        QVERIFY(!dossier.existe("Template/liste_competences_simple.txt"));
        memo_competences.clear();
    }

    // ---- activities, cross table ----------------------------------------------

    void incrementer_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // Only "true" and "false" in lowercase are read. Any other text, capitals included, or an
        // empty file gives no value.
        QTest::addColumn<int>("valeur");  // -1: none
        QTest::newRow("true") << "true\r\n"_o << 1;
        QTest::newRow("false") << "false\r\n"_o << 0;
        QTest::newRow("autre") << "vrai\r\n"_o << -1;
        QTest::newRow("majuscules") << "TRUE\r\n"_o << -1;
        QTest::newRow("vide") << QByteArray() << -1;
    }
    void incrementer()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, valeur);
        DossierTest dossier;
        dossier.ecrire("Template/incrementer.txt", octets);
        const std::optional<bool> lu = lire_incrementer();
        QCOMPARE(lu.has_value() ? int(*lu) : -1, valeur);
    }

    void codec_tableau_croise_data()
    {
        QTest::addColumn<QString>("cellule");
        QTest::addColumn<QChar>("caractere");
        QTest::addColumn<QString>("relue");
        // An empty cell is stored as '0', and '0' reads back as an empty cell.
        QTest::newRow("vide") << "" << QChar(u'0') << "";
        QTest::newRow("1") << "1" << QChar(u'1') << "1";
        QTest::newRow("9") << "9" << QChar(u'9') << "9";
        // X, x and a typed 0 are all stored as '1', so they read back as "1", not as what was
        // typed.
        QTest::newRow("X") << "X" << QChar(u'1') << "1";
        QTest::newRow("x minuscule") << "x" << QChar(u'1') << "1";
        QTest::newRow("0 tapé") << "0" << QChar(u'1') << "1";
        // A cell that starts with a digit keeps only that digit.
        QTest::newRow("chiffre en tête") << "7b" << QChar(u'7') << "7";
    }
    void codec_tableau_croise()
    {
        QFETCH(QString, cellule);
        QFETCH(QChar, caractere);
        QFETCH(QString, relue);
        QCOMPARE(caractere_depuis_cellule(cellule), caractere);
        QCOMPARE(cellule_depuis_caractere(caractere), relue);
    }

    void lecture_tableau_croise()
    {
        // A stored character that is not a digit reads back as "X".
        QCOMPARE(cellule_depuis_caractere(u'A'), QStringLiteral("X"));
        QCOMPARE(cellule_depuis_caractere(u' '), QStringLiteral("X"));
        // Short lines and a missing line read as no link.
        const QStringList lignes{"10X", "0"};
        // The lines are read as 3 competences by 4 activities: "10X" gives "1", empty, "X", and an
        // empty cell for the missing fourth character, and the missing third line gives empty
        // cells.
        const QList<QStringList> grille = decoder_tableau_croise(lignes, 3, 4);
        const QList<QStringList> attendue{{"1", "", "X", ""}, {"", "", "", ""}, {"", "", "", ""}};
        QCOMPARE(grille, attendue);
        // Index 0 in either direction gives an empty cell.
        QCOMPARE(cellule_croisee(lignes, 0, 1), QString());
        QCOMPARE(cellule_croisee(lignes, 1, 0), QString());

        DossierTest dossier;
        QVERIFY(ecrire_tableau_croise(grille));
        // Every row is written out to its full 4 characters, and "X" is stored as '1'.
        QCOMPARE(dossier.lire("Template/tableau_croise.txt"), "1010\r\n0000\r\n0000\r\n"_o);
        const std::optional<QStringList> lu = lire_tableau_croise();
        QVERIFY(lu.has_value());
        // Read back, the X of the first row has become "1".
        QCOMPARE(decoder_tableau_croise(*lu, 1, 4).first(), (QStringList{"1", "", "1", ""}));
    }

    // ---- exams ---------------------------------------------------------------

    void nom_d_epreuve()
    {
        DossierTest dossier;
        QString texte = QStringLiteral("inchangé");
        // The name is left unchanged when the exam list is missing.
        QVERIFY(!nom_epreuve(1, texte));
        QCOMPARE(texte, QStringLiteral("inchangé"));
        dossier.ecrire("Template/liste_epreuves.txt", "E2\r\nE31\r\nE32\r\n");
        // Exams are numbered from 1 in the order of the list file.
        QVERIFY(nom_epreuve(2, texte));
        QCOMPARE(texte, QStringLiteral("E31"));
        QVERIFY(!nom_epreuve(4, texte));
        // Index 0, or one past the end of the list, fails and keeps the last name found.
        QVERIFY(!nom_epreuve(0, texte));
        QCOMPARE(texte, QStringLiteral("E31"));
    }

    void enregistrement_epreuve()
    {
        DossierTest dossier;
        for (const char* e : {"E1", "E2", "E3", "E4"})
            dossier.ecrire(QStringLiteral("Template/E31-%1.txt").arg(e), "ancien\r\n");
        definition_epreuve d;
        d.competences = QStringList{"C2-1 Réaliser", "C2-2 Contrôler"};
        d.passation = QStringList{"En atelier", ""};
        d.titre = QStringList{"Réalisation d'une installation"};
        QString erreur;
        QVERIFY2(enregistrer_epreuve(QStringLiteral("E31"), d, &erreur), qPrintable(erreur));
        // Parts 1 to 4 hold the definition, competences, passation and title. An empty part
        // removes its file, even if an old one was there.
        QVERIFY(!dossier.existe("Template/E31-E1.txt"));  // empty definition: no file left
        QCOMPARE(dossier.lire("Template/E31-E2.txt"), "C2-1 R\xE9" "aliser\r\nC2-2 Contr\xF4ler\r\n"_o);
        // The empty second line of the passation is written as its own CR LF.
        QCOMPARE(dossier.lire("Template/E31-E3.txt"), "En atelier\r\n\r\n"_o);
        QCOMPARE(dossier.lire("Template/E31-E4.txt"), "R\xE9" "alisation d'une installation\r\n"_o);
        QVERIFY(fichier_epreuve_existe(QStringLiteral("E31"), 2));
        QVERIFY(!fichier_epreuve_existe(QStringLiteral("E31"), 1));

        definition_epreuve relue;
        QVERIFY(lire_epreuve(QStringLiteral("E31"), &relue));
        // A missing part file reads back as an empty list, and lire_epreuve still succeeds.
        QCOMPARE(relue.definition, QStringList{});
        QCOMPARE(relue.competences, d.competences);
        QCOMPARE(relue.passation, d.passation);
        QCOMPARE(relue.titre, d.titre);

        // All empty: the four files are gone.
        QVERIFY(enregistrer_epreuve(QStringLiteral("E31"), definition_epreuve{}));
        for (int partie = 1; partie <= 4; ++partie)
            QVERIFY(!fichier_epreuve_existe(QStringLiteral("E31"), partie));
    }

    void enregistrement_epreuve_ordre_et_arret_data()
    {
        // The files go E4, E1, E2, E3; a failure stops before the next ones.
        QTest::addColumn<int>("bloquee");
        // The parts that must already hold the new text when the save stops at the blocked part.
        QTest::addColumn<QList<int>>("nouvelles");
        QTest::newRow("E4 bloquée") << 4 << QList<int>{};
        QTest::newRow("E1 bloquée") << 1 << QList<int>{4};
        QTest::newRow("E2 bloquée") << 2 << QList<int>{4, 1};
        QTest::newRow("E3 bloquée") << 3 << QList<int>{4, 1, 2};
    }
    void enregistrement_epreuve_ordre_et_arret()
    {
        QFETCH(int, bloquee);
        QFETCH(QList<int>, nouvelles);
        DossierTest dossier;
        for (int partie = 1; partie <= 4; ++partie) {
            const QString nom = QStringLiteral("Template/E32-E%1.txt").arg(partie);
            if (partie == bloquee)
                QDir().mkpath(dossier.chemin(nom));  // a folder in the way: neither deleted nor written
            else
                dossier.ecrire(nom, "ancien\r\n");
        }
        definition_epreuve d;
        d.definition = QStringList{"nouveau"};
        d.competences = QStringList{"nouveau"};
        d.passation = QStringList{"nouveau"};
        d.titre = QStringList{"nouveau"};
        QString erreur;
        // The save fails and names the blocked file; parts written before it hold the new text,
        // and the parts after it still hold the old one.
        QVERIFY(!enregistrer_epreuve(QStringLiteral("E32"), d, &erreur));
        QVERIFY2(erreur.contains(QStringLiteral("E32-E%1.txt").arg(bloquee)), qPrintable(erreur));
        for (int partie = 1; partie <= 4; ++partie) {
            if (partie == bloquee)
                continue;
            const QByteArray attendu = nouvelles.contains(partie) ? "nouveau\r\n"_o : "ancien\r\n"_o;
            QCOMPARE(dossier.lire(QStringLiteral("Template/E32-E%1.txt").arg(partie)), attendu);
        }
    }

    void epreuve_caractere_refuse_ne_touche_rien()
    {
        DossierTest dossier;
        for (const char* e : {"E1", "E2", "E3", "E4"})
            dossier.ecrire(QStringLiteral("Template/E2-%1.txt").arg(e), "ancien\r\n");
        definition_epreuve d;
        d.titre = QStringList{"titre"};
        d.passation = QStringList{"durée ≤ 4 h"};
        QString erreur;
        // "≤" has no Windows-1252 byte, so the save is refused before any part is written or
        // removed, even the title, which comes first.
        QVERIFY(!enregistrer_epreuve(QStringLiteral("E2"), d, &erreur));
        QCOMPARE(erreur, message_caractere_refuse(QStringLiteral("≤")));
        for (const char* e : {"E1", "E2", "E3", "E4"})
            QCOMPARE(dossier.lire(QStringLiteral("Template/E2-%1.txt").arg(e)), "ancien\r\n"_o);
    }

    // ---- grading style, title, expected results -------------------------------

    void mode_de_notation_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("mode");
        // Of the first three characters, the last '1' picks the mode. A short line counts as
        // padded with '0', and a line with no '1' gives no mode.
        QTest::newRow("100") << "100" << "100";
        QTest::newRow("010") << "010" << "010";
        QTest::newRow("001") << "001" << "001";
        QTest::newRow("110: le dernier gagne") << "110" << "010";
        QTest::newRow("101") << "101" << "001";
        QTest::newRow("111") << "111" << "001";
        QTest::newRow("000") << "000" << "";
        QTest::newRow("ligne courte 1") << "1" << "100";
        QTest::newRow("ligne courte 01") << "01" << "010";
        QTest::newRow("ligne vide") << "" << "";
        // Characters after the third are ignored.
        QTest::newRow("caractères en trop") << "0011" << "001";
    }
    void mode_de_notation()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, mode);
        QCOMPARE(mode_depuis_ligne(ligne), mode);
    }

    void fichier_notation()
    {
        DossierTest dossier;
        const std::array<std::uint32_t, 5> couleurs{1, 2, 3, 4, 0xFFFFFF};
        QVERIFY(ecrire_notation(QStringLiteral("010"), couleurs));
        QCOMPARE(dossier.lire("Template/notation.txt"), "010\r\n1\r\n2\r\n3\r\n4\r\n16777215\r\n"_o);
        std::optional<reglages_notation> lue = lire_notation();
        QVERIFY(lue.has_value());
        QCOMPARE(lue->mode, QStringLiteral("010"));
        QCOMPARE(lue->couleurs, couleurs);

        // Bad lines keep their default, each is named; a missing line keeps it silently.
        dossier.ecrire("Template/notation.txt", "001\r\n255\r\nrouge\r\n 12\r\n-5\r\n");
        QStringList messages;
        lue = lire_notation(&messages);
        QVERIFY(lue.has_value());
        QCOMPARE(lue->mode, QStringLiteral("001"));
        QCOMPARE(lue->couleurs[0], 255u);
        for (int k = 1; k < 5; ++k)
            QCOMPARE(lue->couleurs[k], COULEURS_TRANCHES_DEFAUT[k]);
        // There is one message per bad line, naming the file, the line number and the text; the
        // missing line gives no message.
        QCOMPARE(messages.size(), 3);
        QVERIFY2(messages[0].contains(QStringLiteral("notation.txt")) && messages[0].contains(QStringLiteral("ligne 3"))
                     && messages[0].contains(QStringLiteral("rouge")),
                 qPrintable(messages[0]));
        QVERIFY(messages[1].contains(QStringLiteral("ligne 4")));
        QVERIFY(messages[2].contains(QStringLiteral("ligne 5")));
    }

    void titre_et_taille()
    {
        DossierTest dossier;
        // "Bac Pro " is put in front of the title.
        QCOMPARE(titre_avec_bac_pro(QStringLiteral("MELEC")), QStringLiteral("Bac Pro MELEC"));
        const QString long_titre(300, u'é');
        // The result is cut to 255 characters, the prefix included.
        QCOMPARE(titre_avec_bac_pro(long_titre).size(), 255);
        QVERIFY(titre_avec_bac_pro(long_titre).startsWith(QStringLiteral("Bac Pro é")));

        QVERIFY(ecrire_taille_titre(22));
        // The size is written as one decimal line.
        QCOMPARE(dossier.lire("Template/taille_titre.txt"), "22\r\n"_o);
        QCOMPARE(lire_taille_titre(), std::optional<int>(22));
        for (const QByteArray& mauvais : {"22.5\r\n"_o, "abc\r\n"_o, "\r\n"_o, "0\r\n"_o, QByteArray()}) {
            dossier.ecrire("Template/taille_titre.txt", mauvais);
            QStringList messages;
            QVERIFY(!lire_taille_titre(&messages).has_value());
            QCOMPARE(messages.size(), 1);
            QVERIFY(messages.first().contains(QStringLiteral("taille_titre.txt"))
                    && messages.first().contains(QStringLiteral("ligne 1")));
        }
    }

    void resultats_attendus()
    {
        DossierTest dossier;
        // The test folder starts without the Resultats_attendus subfolder.
        QVERIFY(!dossier.existe("Template/Resultats_attendus"));
        QString erreur;
        // A missing results file gives no value and no error.
        QVERIFY(!lire_resultats_attendus(QStringLiteral("C1-2"), &erreur).has_value());
        QVERIFY(erreur.isEmpty());
        // Writing succeeds even though the subfolder did not exist, and the text is stored in
        // Windows-1252.
        QVERIFY(ecrire_resultats_attendus(QStringLiteral("C1-2"), {QStringLiteral("Le câblage est conforme")}, &erreur));
        QCOMPARE(dossier.lire("Template/Resultats_attendus/C1-2.txt"), "Le c\xE2" "blage est conforme\r\n"_o);
        QCOMPARE(lire_resultats_attendus(QStringLiteral("C1-2")).value_or(QStringList{}), QStringList{"Le câblage est conforme"});
    }

    // ---- start-up ------------------------------------------------------------

    void demarrage_sans_template()
    {
        DossierTest dossier;
        // These globals are given values first, to show that loading with no Template clears them.
        memo_competences = QStringList{"reste"};
        titre_application = QStringLiteral("reste");
        mode_notation = QStringLiteral("100");
        couleurs_tranches[1] = 7;
        // Loading with no files at all resets every global to empty or default, and reports no
        // title size, no exams and no messages.
        const template_demarrage d = charger_template_demarrage();
        QVERIFY(memo_competences.isEmpty());
        QCOMPARE(nombre_competences, 0);
        QCOMPARE(prefixe_competence, QString());
        QCOMPARE(affichage_code_court, false);
        QCOMPARE(titre_application, QString());
        QCOMPARE(mode_notation, QString());
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(couleurs_tranches[k], COULEURS_TRANCHES_DEFAUT[k - 1]);
        QVERIFY(!d.taille_titre.has_value());
        QVERIFY(d.epreuves.isEmpty());
        QVERIFY(d.messages.isEmpty());
    }

    void demarrage_avec_lignes_fautives()
    {
        DossierTest dossier;
        // CA0-1 as the first code gives the prefix "CA" and short codes.
        dossier.ecrire("Template/liste_competences.txt", "CA0-1 Lire\r\nCA0-2 \r\n");
        // Only the first line of the title file is used: É is decoded from Windows-1252 and "Bac
        // Pro " is added.
        dossier.ecrire("Template/titre.txt", "M\xC9LEC\r\nignor\xE9\r\n");
        dossier.ecrire("Template/taille_titre.txt", "grand\r\n");
        dossier.ecrire("Template/notation.txt", "11\r\n1\r\n2\r\nbleu\r\n4\r\n5\r\n");
        QByteArray epreuves;
        // Twelve exams are listed, but only the first ten are kept.
        for (int i = 1; i <= 12; ++i)
            epreuves += "EP" + QByteArray::number(i) + "\r\n";
        dossier.ecrire("Template/liste_epreuves.txt", epreuves);

        const template_demarrage d = charger_template_demarrage();
        QCOMPARE(memo_competences, (QStringList{"CA0-1 Lire", "CA0-2 "}));
        QCOMPARE(nombre_competences, 2);
        QCOMPARE(prefixe_competence, QStringLiteral("CA"));
        QCOMPARE(affichage_code_court, true);
        QCOMPARE(titre_application, QStringLiteral("Bac Pro MÉLEC"));
        QVERIFY(!d.taille_titre.has_value());
        QCOMPARE(mode_notation, QStringLiteral("010"));
        QCOMPARE(couleurs_tranches[1], 1u);
        QCOMPARE(couleurs_tranches[2], 2u);
        QCOMPARE(couleurs_tranches[3], COULEURS_TRANCHES_DEFAUT[2]);
        QCOMPARE(couleurs_tranches[4], 4u);
        QCOMPARE(couleurs_tranches[5], 5u);
        QCOMPARE(d.epreuves.size(), 10);
        QCOMPARE(d.epreuves.first(), QStringLiteral("EP1"));
        QCOMPARE(d.epreuves.last(), QStringLiteral("EP10"));
        // There are only two messages, for the title size and for the colour line, so cutting the
        // exam list to ten gives no message.
        QCOMPARE(d.messages.size(), 2);
        QVERIFY(d.messages[0].contains(QStringLiteral("taille_titre.txt")));
        QVERIFY(d.messages[1].contains(QStringLiteral("notation.txt")) && d.messages[1].contains(QStringLiteral("ligne 4")));
        // These globals were changed by this test and are put back.
        memo_competences.clear();
        affichage_code_court = false;
        prefixe_competence.clear();
    }

    // ---- the shipped sample --------------------------------------------------

    void template_livre()
    {
        DossierTest dossier;
        // The sample Template shipped with the program is copied into the test folder.
        dossier.copier_template_livre();

        const template_demarrage d = charger_template_demarrage();
        // The sample must load without a single message.
        QVERIFY2(d.messages.isEmpty(), qPrintable(d.messages.join(u'\n')));
        QVERIFY(titre_application.startsWith(QStringLiteral("Bac Pro ")) && titre_application.size() > 8);
        QVERIFY(d.taille_titre.has_value());
        QVERIFY(mode_notation == QLatin1String("100") || mode_notation == QLatin1String("010")
                || mode_notation == QLatin1String("001"));
        QVERIFY(nombre_competences >= 12 && nombre_competences <= 20);
        QString erreur;
        QVERIFY2(calculer_groupes_competences(&erreur), qPrintable(erreur));
        int groupes = 0;
        // A group whose first number is -10 counts as unused, so only the groups actually in use
        // are counted.
        for (int g = 1; g <= 10; ++g)
            if (groupes_competences[g].premier != -10)
                ++groupes;
        QVERIFY(groupes >= 4 && groupes <= 6);

        // Competences: the leaves of the complete list, one exam each.
        const QStringList complete = lire_liste_complete_competences().value_or(QStringList{});
        // The competence list must be exactly the leaves of the complete list.
        QCOMPARE(feuilles(complete), memo_competences);
        QSet<int> numeros;
        for (const QString& ligne : memo_competences) {
            bool ok = false;
            // Each competence must have a readable number, no two the same, and some text after
            // its code.
            const int n = numero_code(ligne, &ok);
            QVERIFY2(ok && !numeros.contains(n), qPrintable(ligne));
            numeros.insert(n);
            QVERIFY2(!texte_apres_code(ligne).trimmed().isEmpty(), qPrintable(ligne));
        }
        const QStringList parametres = lire_epreuves_parametres().value_or(QStringList{});
        // There is one exam parameter per competence.
        QCOMPARE(parametres.size(), memo_competences.size());

        // Activities and the cross table.
        const QStringList activites = lire_liste_activites().value_or(QStringList{});
        QVERIFY(!activites.isEmpty());
        QCOMPARE(feuilles(lire_liste_complete_activites().value_or(QStringList{})), activites);
        QVERIFY(lire_incrementer().has_value());
        const QStringList croise = lire_tableau_croise().value_or(QStringList{});
        // The cross table has one line per competence and one character per activity. Every
        // character is a digit, and no line is all zeros.
        QCOMPARE(croise.size(), memo_competences.size());
        for (const QString& ligne : croise) {
            QCOMPARE(ligne.size(), activites.size());
            for (QChar c : ligne)
                QVERIFY(c >= u'0' && c <= u'9');
            QVERIFY2(ligne.count(u'0') < ligne.size(), "une compétence sans activité");
        }

        // Exams: sorted, 3 or 4, each with its four files; every competence
        // of an E2 file is a leaf line of the complete list; every parameter
        // names one of the exams.
        const QStringList epreuves = lire_liste_epreuves().value_or(QStringList{});
        QCOMPARE(d.epreuves, epreuves);
        QVERIFY(epreuves.size() >= 3 && epreuves.size() <= 4);
        QStringList triees = epreuves;
        // The exam list must already be sorted, ignoring case.
        triees.sort(Qt::CaseInsensitive);
        QCOMPARE(epreuves, triees);
        for (const QString& e : epreuves) {
            definition_epreuve def;
            // Each exam has all four part files, a one-line title of at most 100 characters, and
            // at least one competence. Each competence is listed once, and each is a leaf that
            // appears in the complete list.
            QVERIFY(lire_epreuve(e, &def));
            for (int partie = 1; partie <= 4; ++partie)
                QVERIFY2(fichier_epreuve_existe(e, partie), qPrintable(e));
            QCOMPARE(def.titre.size(), 1);
            QVERIFY(def.titre.first().size() <= 100);
            QVERIFY(!def.competences.isEmpty());
            for (const QString& ligne : def.competences) {
                QVERIFY2(est_feuille(ligne) && complete.contains(ligne), qPrintable(e + " : " + ligne));
                QCOMPARE(def.competences.count(ligne), 1);
            }
        }
        // Every parameter must name an exam in the list.
        for (const QString& p : parametres)
            QVERIFY2(epreuves.contains(p), qPrintable(p));
        // The exam a competence is attached to evaluates it (its E2 file holds its line).
        for (int i = 1; i <= nombre_competences; ++i) {
            const QStringList evaluees = lire_fichier_epreuve(parametres.at(i - 1), 2).value_or(QStringList{});
            QVERIFY2(evaluees.contains(memo_competences.at(i - 1)), qPrintable(memo_competences.at(i - 1)));
        }

        // Expected results for every competence.
        for (int i = 1; i <= nombre_competences; ++i) {
            // Every competence code must have a results file that is not empty.
            const std::optional<QStringList> attendus = lire_resultats_attendus(code_competence(i));
            QVERIFY2(attendus.has_value() && !attendus->isEmpty(), qPrintable(code_competence(i)));
        }

        // Every file is Windows-1252 with CR LF: written back, the bytes are the same.
        QDirIterator it(dossier.chemin("Template"), QDir::Files, QDirIterator::Subdirectories);
        int fichiers = 0;
        while (it.hasNext()) {
            const QString chemin = it.next();
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray octets = f.readAll();
            // No file may start with a UTF-8 byte order mark.
            QVERIFY2(!octets.startsWith("\xEF\xBB\xBF"), qPrintable(chemin));
            // Rewriting the decoded lines must give the same bytes, which shows that each file is
            // Windows-1252 with CR LF.
            const std::optional<QByteArray> reecrits = encoder_lignes(lire_lignes(chemin).value());
            QVERIFY(reecrits.has_value());
            QVERIFY2(*reecrits == octets, qPrintable(chemin));
            ++fichiers;
        }
        // The lower bound is 12 files, plus four part files for each of at least three exams, plus
        // one results file per competence.
        QVERIFY(fichiers >= 12 + 4 * 3 + nombre_competences);
        memo_competences.clear();
    }
};

QTEST_GUILESS_MAIN(TestTemplateFichiers)
#include "tst_template_fichiers.moc"
