// The TP import between tracking files, without its window: lists, drops,
// removals and the copy into the open file.
#include <QtTest>

#include <cstring>
#include <memory>

#include "core/importation_TP.h"
#include "core/tp/operations_TP.h"
#include "core/variables.h"
#include "support/fixture_TP.h"
#include "support/globales_test.h"

namespace {

// A TP whose every byte says where it comes from: a copy from the wrong place shows.
enregistrement_TP& poser_TP(fichier_suivi& f, int s, int j, const QString& titre, int marque)
{
    // Each field set below depends on marque, and the returned reference points into f, so callers
    // can still change the record after it is posed.
    enregistrement_TP& tp = poser_TP_marque(f, s, j, titre, marque);
    tp.numero = marque;
    tp.pour_epreuve = 1;
    tp.epreuve = QStringLiteral("E%1").arg(marque);
    tp.poids_competences[1] = marque / 4.0;
    tp.poids_competences[80] = -1.0;
    tp.taches[1].competence = 10 + marque;
    tp.taches[1].repere = QStringLiteral("R%1").arg(marque);
    tp.taches[50].bareme = QStringLiteral("2.5");
    tp.savoirs[3] = QStringLiteral("Savoir %1").arg(marque);
    tp.activites[20] = QStringLiteral("Activité %1").arg(marque);
    return tp;
}

// The length byte of a short string of a TP, named as in the test tables:
// "ratio", "reserve", "titre", "epreuve", "repere k", "bareme k",
// "remarques k", "savoir k".
u8* octet_longueur(enregistrement_TP& tp, const QString& champ)
{
    // The field name is the first word and k the second read as a number, 0 when there is none,
    // which is all "ratio" or "titre" need.
    const QStringList mots = champ.split(u' ');
    const int k = mots.value(1).toInt();
    const QString& nom = mots[0];
    if (nom == "ratio")
        return &tp.ratio.longueur;
    if (nom == "reserve")
        return &tp.reserve_chaine.longueur;
    if (nom == "titre")
        return &tp.titre.longueur;
    if (nom == "epreuve")
        return &tp.epreuve.longueur;
    if (nom == "repere")
        return &tp.taches[k].repere.longueur;
    if (nom == "bareme")
        return &tp.taches[k].bareme.longueur;
    if (nom == "remarques")
        return &tp.taches[k].remarques.longueur;
    if (nom == "savoir")
        return &tp.savoirs[k].longueur;
    // Also answers "activite k", for the activity texts.
    if (nom == "activite")
        return &tp.activites[k].longueur;
    // Any other name stops the test run, so a mistyped field in a table row cannot pass unnoticed.
    qFatal("champ inconnu : %s", qPrintable(champ));
}

bool memes_octets(const void* a, const void* b, std::size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

// The other file used by most cases: semester 1 "Moteur" (1), "Éclairage" (2);
// semester 3 place 2 "Variateur", place 5 "moteur".
void source_commune()
{
    // Semester 3 leaves places 1, 3 and 4 empty and holds a title that differs from semester 1's
    // "Moteur" only in case; many rows rely on both.
    poser_TP(suivi_import, 1, 1, QStringLiteral("Moteur"), 11);
    poser_TP(suivi_import, 1, 2, QStringLiteral("Éclairage"), 12);
    poser_TP(suivi_import, 3, 2, QStringLiteral("Variateur"), 32);
    poser_TP(suivi_import, 3, 5, QStringLiteral("moteur"), 35);
}

}  // namespace

// Tests drive etat_import_TP in the order the code needs: ouvrir with the other file and the open
// file, then deposer and supprimer, then valider to write or fermer to drop everything.
class TestImportationTP : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees(); }

    void lecture_des_deux_fichiers()
    {
        source_commune();
        // In the open file, semester 2 has TPs at places 1 and 3, with place 2 empty.
        poser_TP(suivi, 2, 1, QStringLiteral("A"), 1);
        poser_TP(suivi, 2, 3, QStringLiteral("B"), 2);  // a gap from elsewhere
        // A length byte beyond the capacity is read as 50 characters.
        chaine<50>& long_titre = poser_TP(suivi_import, 6, 28, QStringLiteral("x"), 60).titre;
        std::memset(long_titre.octets, 'L', sizeof long_titre.octets);
        long_titre.longueur = 200;

        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        // titres_source lists each filled place of a source semester in place order, with its
        // place number; empty places are skipped.
        QCOMPARE(etat.titres_source(1).size(), 2);
        QCOMPARE(etat.titres_source(1)[1].titre, QStringLiteral("Éclairage"));
        QCOMPARE(etat.titres_source(1)[1].place, 2);
        QCOMPARE(etat.titres_source(3).size(), 2);
        QCOMPARE(etat.titres_source(3)[0].place, 2);
        QCOMPARE(etat.titres_source(3)[1].titre, QStringLiteral("moteur"));
        QCOMPARE(etat.titres_source(3)[1].place, 5);
        QCOMPARE(etat.titres_source(6).size(), 1);
        QCOMPARE(etat.titres_source(6)[0].titre, QString(50, u'L'));
        // A semester with no TP and semesters 0 and 7, outside the range, all give an empty list.
        QVERIFY(etat.titres_source(2).isEmpty());
        QVERIFY(etat.titres_source(0).isEmpty());
        QVERIFY(etat.titres_source(7).isEmpty());
        // The target list closes the gap of the open file, so "A" and "B" follow each other, and
        // nombre_initial counts the open file's own TPs in each semester.
        QCOMPARE(etat.titres_cible(2), (QStringList{"A", "B"}));
        QCOMPARE(etat.nombre_initial(2), 2);
        QCOMPARE(etat.nombre_initial(1), 0);
        QVERIFY(etat.ajoutes(2).isEmpty());
    }

    void regles_de_depot_data()
    {
        QTest::addColumn<int>("nb_cible");        // TPs T1..Tn in semester 1 of the open file
        QTest::addColumn<QStringList>("propres");  // more titles of the open file's semester 1
        QTest::addColumn<QList<int>>("avant");     // drops made first: t, s, j triples
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("j");
        QTest::addColumn<bool>("accepte");
        QTest::addColumn<QString>("refus");

        // Texts of the two refusals that carry a message; the other refusals leave the text empty.
        const QString plein = QStringLiteral("Nombre maximal de TP(s) atteint !!...");
        const QString meme = QStringLiteral("Un TP porte déjà le même nom...");
        QTest::newRow("semestre vide") << 0 << QStringList() << QList<int>() << 1 << 3 << 2 << true << QString();
        // 28 TPs fill a semester: with 28 already there, or 27 plus one drop, the next drop is
        // refused.
        QTest::newRow("28 TP") << 28 << QStringList() << QList<int>() << 1 << 1 << 1 << false << plein;
        QTest::newRow("28 avec les ajouts") << 27 << QStringList() << QList<int>{1, 1, 1} << 1 << 1 << 2 << false
                                            << plein;
        // The open file's semester 1 holds "Moteur" after T1 and T2, so dropping source semester
        // 1, place 1 ("Moteur") is a namesake.
        QTest::newRow("titre du fichier ouvert") << 2 << QStringList{"Moteur"} << QList<int>() << 1 << 1 << 1
                                                 << false << meme;
        QTest::newRow("titre deja ajoute") << 0 << QStringList() << QList<int>{1, 1, 1} << 1 << 1 << 1 << false
                                           << meme;
        // Titles match only exactly: "moteur" in the open file does not block "Moteur", and
        // "moteur" from semester 3 passes after "Moteur" was added.
        QTest::newRow("meme titre d'un autre semestre source") << 0 << QStringList{"moteur"} << QList<int>()
                                                                << 1 << 1 << 1 << true << QString();
        QTest::newRow("casse differente deja ajoutee") << 0 << QStringList() << QList<int>{1, 1, 1} << 1 << 3 << 5
                                                       << true << QString();
        // The namesake check is made per target semester, so one title can go into semesters 1 and
        // 2.
        QTest::newRow("meme titre dans deux semestres") << 0 << QStringList() << QList<int>{1, 1, 1} << 2 << 1 << 1
                                                        << true << QString();
        // An empty source place and semesters out of range are refused without a text.
        QTest::newRow("place sans titre") << 0 << QStringList() << QList<int>() << 1 << 1 << 3 << false << QString();
        QTest::newRow("semestre source hors limites") << 0 << QStringList() << QList<int>() << 1 << 7 << 1 << false
                                                      << QString();
        QTest::newRow("semestre cible hors limites") << 0 << QStringList() << QList<int>() << 0 << 1 << 1 << false
                                                     << QString();
    }

    void regles_de_depot()
    {
        QFETCH(int, nb_cible);
        QFETCH(QStringList, propres);
        QFETCH(QList<int>, avant);
        QFETCH(int, t);
        QFETCH(int, s);
        QFETCH(int, j);
        QFETCH(bool, accepte);
        QFETCH(QString, refus);

        source_commune();
        // Own TPs T1..Tn first, then the extra titles right after them, all before the state is
        // opened.
        for (int i = 1; i <= nb_cible; ++i)
            poser_TP(suivi, 1, i, QStringLiteral("T%1").arg(i), 1);
        for (int i = 0; i < propres.size(); ++i)
            poser_TP(suivi, 1, nb_cible + 1 + i, propres[i], 2);
        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        QString texte;
        // avant is read three numbers at a time; each earlier drop must be accepted, or the row is
        // set up wrongly.
        for (int i = 0; i + 2 < avant.size(); i += 3)
            QVERIFY(etat.deposer(avant[i], avant[i + 1], avant[i + 2], &texte));

        // Kept to check that an accepted drop appends exactly one title at the end and that a
        // refused one changes nothing.
        const QStringList titres_avant = etat.titres_cible(t);
        QCOMPARE(etat.deposer(t, s, j, &texte), accepte);
        QCOMPARE(texte, refus);
        if (accepte) {
            // ajoutes keeps, for each added TP, its title and the source semester and place it
            // came from.
            QCOMPARE(etat.titres_cible(t), titres_avant + QStringList{etat.ajoutes(t).last().titre});
            QCOMPARE(etat.ajoutes(t).last().semestre_source, s);
            QCOMPARE(etat.ajoutes(t).last().place_source, j);
        } else {
            QCOMPARE(etat.titres_cible(t), titres_avant);
        }
    }

    void valider_copie_le_TP_entier()
    {
        // The TP to import, at source semester 3, place 2, next to another at place 1 that must
        // not be taken.
        const enregistrement_TP& source = poser_TP(suivi_import, 3, 2, QStringLiteral("Variateur"), 32);
        poser_TP(suivi_import, 3, 1, QStringLiteral("Autre"), 31);
        poser_TP(suivi, 1, 1, QStringLiteral("T1"), 1);
        poser_TP(suivi, 1, 2, QStringLiteral("T2"), 2);
        // The other semesters of the open file hold TPs too, to show that valider touches only
        // semester 1.
        for (int s = 2; s <= NB_SEMESTRES; ++s)
            poser_TP(suivi, s, 1, QStringLiteral("S%1").arg(s), 40 + s);
        auto attendu = std::make_unique<fichier_suivi>(suivi);
        // Expected result: the source TP copied whole into place 3, after T1 and T2.
        std::memcpy(&attendu->TP_semestre[1][3], &source, sizeof source);

        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        QString refus;
        QVERIFY(etat.deposer(1, 3, 2, &refus));
        // valider returns the number of TPs it wrote.
        QCOMPARE(etat.valider(suivi), 1);

        QVERIFY(memes_octets(&suivi.TP_semestre[1][3], &source, sizeof(enregistrement_TP)));
        // Fields beyond the title, such as numero, pour_epreuve and epreuve, come along with the
        // copy.
        QCOMPARE(suivi.TP_semestre[1][3].numero, 32);
        QCOMPARE(int(suivi.TP_semestre[1][3].pour_epreuve), 1);
        QCOMPARE(suivi.TP_semestre[1][3].epreuve.texte(), QStringLiteral("E32"));
        QCOMPARE(suivi.TP_semestre[1][3].taches[1].repere.texte(), QStringLiteral("R32"));
        QVERIFY(memes_octets(&suivi, attendu.get(), sizeof(fichier_suivi)));  // nothing else moved
    }

    void le_TP_venu_de_sa_propre_place()
    {
        // One title in two semesters of the other file: each drop brings its own record.
        poser_TP(suivi_import, 1, 1, QStringLiteral("Moteur"), 11);
        poser_TP(suivi_import, 3, 1, QStringLiteral("Variateur"), 31);
        poser_TP(suivi_import, 3, 4, QStringLiteral("Moteur"), 34);
        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        QString refus;
        // Drops into semester 1 take places 1 and 2 in the order of the drops; the drop into
        // semester 2 takes its place 1.
        QVERIFY(etat.deposer(1, 1, 1, &refus));
        QVERIFY(etat.deposer(1, 3, 1, &refus));
        QVERIFY(etat.deposer(2, 3, 4, &refus));
        QCOMPARE(etat.valider(suivi), 3);
        // Each target place gets the record of the place it was dropped from, not the first record
        // that bears its title.
        QVERIFY(memes_octets(&suivi.TP_semestre[1][1], &suivi_import.TP_semestre[1][1], sizeof(enregistrement_TP)));
        QVERIFY(memes_octets(&suivi.TP_semestre[1][2], &suivi_import.TP_semestre[3][1], sizeof(enregistrement_TP)));
        QVERIFY(memes_octets(&suivi.TP_semestre[2][1], &suivi_import.TP_semestre[3][4], sizeof(enregistrement_TP)));
    }

    void ajout_supprime_sans_trace()
    {
        source_commune();
        poser_TP(suivi, 4, 1, QStringLiteral("Propre"), 1);
        auto avant = std::make_unique<fichier_suivi>(suivi);
        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        QString refus;
        // Drops "Moteur" and then "Éclairage" after the open file's "Propre", so the target list
        // reads Propre, Moteur, Éclairage.
        QVERIFY(etat.deposer(4, 1, 1, &refus));
        QVERIFY(etat.deposer(4, 1, 2, &refus));
        // supprimer takes a position in the target list counted from 1, and refuses the open
        // file's own TPs, position 0 and positions past the end.
        QVERIFY(!etat.supprimer(4, 1));  // the open file's own TP stays
        QVERIFY(!etat.supprimer(4, 4));
        QVERIFY(!etat.supprimer(4, 0));
        QVERIFY(etat.supprimer(4, 2));   // "Moteur", with its origin
        QCOMPARE(etat.titres_cible(4), (QStringList{"Propre", "Éclairage"}));
        QCOMPARE(etat.ajoutes(4).size(), 1);
        QCOMPARE(etat.ajoutes(4)[0].place_source, 2);
        // Once removed, the title can come again, from another place.
        QVERIFY(etat.deposer(4, 3, 5, &refus));
        // Removing "moteur" again leaves only "Éclairage" to be stored.
        QVERIFY(etat.supprimer(4, 3));

        // Only the remaining addition is written, at place 2 just after "Propre"; the expected
        // copy gets the same record and must then match the whole file.
        QCOMPARE(etat.valider(suivi), 1);
        QVERIFY(memes_octets(&suivi.TP_semestre[4][2], &suivi_import.TP_semestre[1][2], sizeof(enregistrement_TP)));
        std::memcpy(&avant->TP_semestre[4][2], &suivi_import.TP_semestre[1][2], sizeof(enregistrement_TP));
        QVERIFY(memes_octets(&suivi, avant.get(), sizeof(fichier_suivi)));
    }

    void trou_du_fichier_ouvert_rempli_d_abord()
    {
        source_commune();
        // References into suivi, compared after valider with the copy taken before it, to prove
        // the own TPs stay where they were.
        const enregistrement_TP& premier = poser_TP(suivi, 5, 1, QStringLiteral("Un"), 1);
        const enregistrement_TP& troisieme = poser_TP(suivi, 5, 3, QStringLiteral("Trois"), 3);
        auto avant = std::make_unique<fichier_suivi>(suivi);
        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        QString refus;
        // The first addition goes into the gap at place 2, the next one after the last own TP, at
        // place 4.
        QVERIFY(etat.deposer(5, 1, 1, &refus));
        QVERIFY(etat.deposer(5, 3, 2, &refus));
        // The list shows the order "Valider" stores.
        QCOMPARE(etat.titres_cible(5), (QStringList{"Un", "Moteur", "Trois", "Variateur"}));
        // place_ajout takes the index of an addition, counted from 0, and gives the target place
        // it will get.
        QCOMPARE(etat.place_ajout(5, 0), 2);
        QCOMPARE(etat.place_ajout(5, 1), 4);
        QVERIFY(!etat.supprimer(5, 3));  // "Trois", the open file's own
        // "Éclairage" is listed last, at position 5; removing it leaves place 5 empty after
        // valider.
        QVERIFY(etat.deposer(5, 1, 2, &refus));
        QCOMPARE(etat.titres_cible(5), (QStringList{"Un", "Moteur", "Trois", "Variateur", "Éclairage"}));
        QVERIFY(etat.supprimer(5, 5));
        QCOMPARE(etat.valider(suivi), 2);
        QCOMPARE(suivi.TP_semestre[5][2].titre.texte(), QStringLiteral("Moteur"));
        QCOMPARE(suivi.TP_semestre[5][4].titre.texte(), QStringLiteral("Variateur"));
        QVERIFY(memes_octets(&premier, &avant->TP_semestre[5][1], sizeof(enregistrement_TP)));
        QVERIFY(memes_octets(&troisieme, &avant->TP_semestre[5][3], sizeof(enregistrement_TP)));
        QVERIFY(suivi.TP_semestre[5][5].titre.vide());
    }

    void TP_dont_un_texte_deborde_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("longueur");
        QTest::addColumn<bool>("accepte");
        // At its capacity a text fits; one more and the TP is refused.
        const struct {
            const char* champ;
            int capacite;
        } champs[] = {{"ratio", 20},        {"reserve", 6},      {"titre", 50},      {"repere 1", 5},
                      {"bareme 50", 4},     {"remarques 25", 50}, {"epreuve", 10}};
        for (const auto& c : champs) {
            QTest::addRow("%s a %d", c.champ, c.capacite) << c.champ << c.capacite << true;
            QTest::addRow("%s a %d", c.champ, c.capacite + 1) << c.champ << c.capacite + 1 << false;
        }
        // The source list shows such a title cut to 50 characters, as lecture_des_deux_fichiers
        // checks, yet the drop is refused.
        QTest::newRow("titre a 255") << "titre" << 255 << false;
        // A knowledge item or an activity holds 255 characters, the most a
        // length byte can say: at any length it fits.
        for (const char* champ : {"savoir 1", "savoir 20", "activite 1", "activite 20"})
            QTest::addRow("%s a 255", champ) << champ << 255 << true;
    }

    void TP_dont_un_texte_deborde()
    {
        QFETCH(QString, champ);
        QFETCH(int, longueur);
        QFETCH(bool, accepte);
        source_commune();
        enregistrement_TP& tp = poser_TP(suivi_import, 3, 2, QStringLiteral("Variateur"), 32);
        *octet_longueur(tp, champ) = u8(longueur);
        // The open file's own TP takes place 1 of semester 1, so additions start at place 2.
        poser_TP(suivi, 1, 1, QStringLiteral("Propre"), 1);
        auto avant = std::make_unique<fichier_suivi>(suivi);

        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        // The title is taken as the list shows it, so a title with an oversized length byte
        // appears in its cut form, and the refusal text must quote it.
        const QString titre = etat.titres_source(3)[0].titre;
        QString refus;
        QCOMPARE(etat.deposer(1, 3, 2, &refus), accepte);
        QCOMPARE(refus, accepte ? QString() : message_TP_non_conforme(titre));
        QVERIFY(refus.isEmpty() || refus.contains(titre));
        // A refused TP does not block the state: "Moteur" from semester 1 is still accepted after
        // it.
        QVERIFY(etat.deposer(1, 1, 1, &refus));  // the other TPs of the file still come
        QCOMPARE(etat.valider(suivi), accepte ? 2 : 1);

        // When the TP was refused, "Moteur" lands at place 2; when it was accepted, "Variateur" is
        // at 2 and "Moteur" at 3.
        std::memcpy(&avant->TP_semestre[1][2], &suivi_import.TP_semestre[accepte ? 3 : 1][accepte ? 2 : 1],
                    sizeof(enregistrement_TP));
        if (accepte)
            std::memcpy(&avant->TP_semestre[1][3], &suivi_import.TP_semestre[1][1], sizeof(enregistrement_TP));
        QVERIFY(memes_octets(&suivi, avant.get(), sizeof(fichier_suivi)));
    }

    void fermer_oublie_tout()
    {
        source_commune();
        etat_import_TP etat;
        etat.ouvrir(suivi_import, suivi);
        QString refus;
        QVERIFY(etat.deposer(1, 1, 1, &refus));
        // fermer drops both lists and the pending addition, so the later valider writes nothing
        // and returns 0.
        etat.fermer();
        QVERIFY(etat.titres_source(1).isEmpty());
        QVERIFY(etat.titres_cible(1).isEmpty());
        QCOMPARE(etat.valider(suivi), 0);
        QVERIFY(suivi.TP_semestre[1][1].titre.vide());
    }
};

QTEST_GUILESS_MAIN(TestImportationTP)
#include "tst_importation_TP.moc"
