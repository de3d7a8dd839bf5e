// The class editor: names of the three class years and the records that follow them.
#include <QtTest>

#include <cstring>
#include <memory>

#include "core/cp1252.h"
#include "core/editeur_classes.h"
#include "core/variables.h"
#include "support/globales_test.h"

namespace {

// A student whose results are recognisable: every slot of semester s carries
// the title nom + "-S" + s and the mark s + marque.
void poser_eleve(int c, int place, const QString& nom, double marque = 0.0)
{
    enregistrement_eleve& e = suivi.eleves[c][place];
    e.nom = nom;
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        resultat_TP& r = e.resultats[s][1];
        r.titre_TP = nom.left(40) + QStringLiteral("-S") + QString::number(s);
        r.note_TP = s + marque;
        r.moyenne_competences = s;
        r.lignes[1].note = QStringLiteral("4");
        r.notes_competences[3] = 11.0 + s;
    }
}

std::unique_ptr<enregistrement_eleve> copie(int c, int place)
{
    return std::make_unique<enregistrement_eleve>(suivi.eleves[c][place]);
}

bool meme_eleve(const enregistrement_eleve& a, const enregistrement_eleve& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool semestre_vierge(const enregistrement_eleve& e, int s)
{
    for (const resultat_TP& r : e.resultats[s]) {
        if (!r.titre_TP.vide() || r.note_TP != -1.0 || r.moyenne_competences != -1.0)
            return false;
        for (const note_ligne& l : r.lignes)
            if (!l.repere.vide() || !l.note.vide())
                return false;
        for (double n : r.notes_competences)
            if (n != -1.0)
                return false;
    }
    return true;
}

bool place_vide(int c, int place)
{
    const enregistrement_eleve& e = suivi.eleves[c][place];
    for (int s = 1; s <= NB_SEMESTRES; ++s)
        if (!semestre_vierge(e, s))
            return false;
    return e.nom.vide();
}

QStringList noms(const editeur_classes& ed, int c)
{
    QStringList l;
    for (const nom_coche& e : ed.liste(c))
        l << e.nom;
    return l;
}

QList<bool> coches(const editeur_classes& ed, int c)
{
    QList<bool> l;
    for (const nom_coche& e : ed.liste(c))
        l << e.coche;
    return l;
}

void remplir_rotations(int s)
{
    for (int g = 1; g <= 2; ++g)
        for (int r = 1; r <= NB_ROTATIONS; ++r) {
            rotation& rot = suivi.rotations[s][g][r];
            rot.nom = QStringLiteral("Rot%1").arg(r);
            for (int k = 1; k <= NB_SEANCES; ++k) {
                rot.seances[k].titre_TP = QStringLiteral("TP%1").arg(k);
                rot.seances[k].date = QStringLiteral("0%1/10/2026").arg(k);
                rot.binomes[k][1] = QStringLiteral("A%1").arg(k);
                rot.binomes[k][2] = QStringLiteral("B%1").arg(k);
            }
        }
}

void verifier_rotations_videes(int s)
{
    for (int g = 1; g <= 2; ++g)
        for (int r = 1; r <= NB_ROTATIONS; ++r) {
            const rotation& rot = suivi.rotations[s][g][r];
            QCOMPARE(rot.nom.texte(), QStringLiteral("Rot%1").arg(r));
            for (int k = 1; k <= NB_SEANCES; ++k) {
                QCOMPARE(rot.seances[k].titre_TP.texte(), QStringLiteral("TP%1").arg(k));
                QVERIFY(rot.seances[k].date.vide());
                QVERIFY(rot.binomes[k][1].vide());
                QVERIFY(rot.binomes[k][2].vide());
            }
        }
}

void remplir_compteurs(int c, const QString& prefixe)
{
    for (int g = 1; g <= 2; ++g)
        for (int e = 1; e <= 3; ++e) {
            suivi.compteurs_savoirs[c][g][e].texte = prefixe + QString::number(e);
            suivi.compteurs_savoirs[c][g][e].nombre = e + g;
        }
}

}  // namespace

class TestEditeurClasses : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        reinitialiser_globales_donnees();
    }

    void ajouter_data()
    {
        QTest::addColumn<int>("presents");  // students already listed: "Élève 1".. plus "Alice"
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ajoute");  // name appended, empty when none

        const QString plein = QStringLiteral("Nombre maximal d'élèves atteint !");
        const QString doublon = QStringLiteral("Un élève portant ce nom existe déjà !");
        QTest::newRow("31e") << 30 << "Zoé" << plein << "";
        QTest::newRow("31e sans nom") << 30 << "  " << plein << "";
        QTest::newRow("30e") << 29 << "Zoé" << "" << "Zoé";
        QTest::newRow("blancs seuls") << 3 << " \t  " << "" << "";
        QTest::newRow("blancs autour") << 3 << "  Zoé Durand  " << "" << "Zoé Durand";
        QTest::newRow("doublon après rognage") << 3 << " Alice " << doublon << "";
        QTest::newRow("casse différente") << 3 << "alice" << "" << "alice";
        QTest::newRow("hors Windows-1252") << 3 << "Łukasz" << message_caractere_refuse(QStringLiteral("Ł")) << "";
    }
    void ajouter()
    {
        QFETCH(int, presents);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        QFETCH(QString, ajoute);
        poser_eleve(1, 1, QStringLiteral("Alice"));
        for (int i = 2; i <= presents; ++i)
            poser_eleve(1, i, QStringLiteral("Élève %1").arg(i));
        editeur_classes ed(suivi);
        ed.ouvrir();

        bool fait = true;
        QCOMPARE(ed.ajouter(1, texte, &fait), message);
        QCOMPARE(fait, !ajoute.isEmpty());
        QCOMPARE(ed.nombre(1), presents + (ajoute.isEmpty() ? 0 : 1));
        if (!ajoute.isEmpty()) {
            QCOMPARE(ed.liste(1).last().nom, ajoute);
            QVERIFY(!ed.liste(1).last().coche);
        }
    }

    void ouverture_coche_tout_et_garde_l_ordre()
    {
        poser_eleve(2, 1, QStringLiteral("Bob"));
        poser_eleve(2, 2, QStringLiteral("Alice"));
        editeur_classes ed(suivi);
        ed.ouvrir();
        QCOMPARE(noms(ed, 2), (QStringList{"Bob", "Alice"}));
        QCOMPARE(coches(ed, 2), (QList<bool>{true, true}));
        QVERIFY(!ed.listes_changees());
        ed.cocher(2, 0, false);
        QVERIFY(!ed.listes_changees());  // check states are no change of the lists
        ed.ajouter(2, QStringLiteral("Chloé"));
        QVERIFY(ed.listes_changees());
    }

    void supprimer_le_deuxieme_de_trois()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"), 0.1);
        poser_eleve(1, 2, QStringLiteral("Bob"), 0.2);
        poser_eleve(1, 3, QStringLiteral("Chloé"), 0.3);
        const auto alice = copie(1, 1);
        const auto chloe = copie(1, 3);
        editeur_classes ed(suivi);
        ed.ouvrir();

        ed.supprimer(1, 1);

        QCOMPARE(noms(ed, 1), (QStringList{"Alice", "Chloé"}));
        QVERIFY(meme_eleve(suivi.eleves[1][1], *alice));
        QVERIFY(meme_eleve(suivi.eleves[1][2], *chloe));
        QVERIFY(place_vide(1, 3));
        QVERIFY(suivi_modifie);
    }

    void supprimer_un_nom_en_attente_garde_les_eleves()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"));
        poser_eleve(1, 2, QStringLiteral("Bob"));
        const auto alice = copie(1, 1);
        const auto bob = copie(1, 2);
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.ajouter(1, QStringLiteral("Chloé"));
        ed.supprimer(1, 2);
        QCOMPARE(noms(ed, 1), (QStringList{"Alice", "Bob"}));
        QVERIFY(meme_eleve(suivi.eleves[1][1], *alice));
        QVERIFY(meme_eleve(suivi.eleves[1][2], *bob));
    }

    void renommer_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("apres");
        const QString doublon = QStringLiteral("Un élève portant ce nom existe déjà !");
        const QString vide = QStringLiteral("Le nom de l'élève ne peut pas être vide !");
        QTest::newRow("nouveau nom rogné") << 1 << " Robert " << "" << QStringList{"Alice", "Robert"};
        QTest::newRow("nom inchangé") << 1 << "Bob" << "" << QStringList{"Alice", "Bob"};
        QTest::newRow("vide") << 1 << "" << vide << QStringList{"Alice", "Bob"};
        QTest::newRow("blancs") << 1 << "   " << vide << QStringList{"Alice", "Bob"};
        QTest::newRow("nom d'un autre") << 1 << "Alice" << doublon << QStringList{"Alice", "Bob"};
        QTest::newRow("hors Windows-1252") << 0 << "Ω" << message_caractere_refuse(QStringLiteral("Ω"))
                                            << QStringList{"Alice", "Bob"};
    }
    void renommer()
    {
        QFETCH(int, position);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        QFETCH(QStringList, apres);
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        suivi.eleves[1][2].nom = QStringLiteral("Bob");
        editeur_classes ed(suivi);
        ed.ouvrir();
        QCOMPARE(ed.renommer(1, position, texte), message);
        QCOMPARE(noms(ed, 1), apres);
    }

    void eleve_note_selon_ses_TP()
    {
        poser_eleve(3, 1, QStringLiteral("Alice"));
        suivi.eleves[3][2].nom = QStringLiteral("Bob");
        suivi.eleves[3][2].resultats[6][56].note_TP = 12.0;  // a mark without a title is no graded TP
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.ajouter(3, QStringLiteral("Chloé"));
        QVERIFY(ed.eleve_note(3, 0));
        QVERIFY(!ed.eleve_note(3, 1));
        QVERIFY(!ed.eleve_note(3, 2));
        suivi.eleves[3][2].resultats[6][56].titre_TP = QStringLiteral("TP");
        QVERIFY(ed.eleve_note(3, 1));
    }

    void transfert_seconde_premiere()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"), 0.1);
        poser_eleve(1, 2, QStringLiteral("Bob"), 0.2);
        poser_eleve(1, 3, QStringLiteral("Chloé"), 0.3);
        poser_eleve(2, 1, QStringLiteral("Dan"), 0.4);
        remplir_rotations(1);
        remplir_rotations(2);
        remplir_rotations(3);
        remplir_compteurs(1, QStringLiteral("seconde "));
        remplir_compteurs(2, QStringLiteral("première "));
        suivi.donnees_importees = 1;
        const auto alice = copie(1, 1);
        const auto bob = copie(1, 2);
        const auto chloe = copie(1, 3);
        const auto dan = copie(2, 1);
        const auto rotations_s3 = std::make_unique<tab1<tab1<rotation, 5>, 2>>(suivi.rotations[3]);
        const auto compteurs_1 = std::make_unique<tab1<tab1<compteur_savoir, 350>, 2>>(suivi.compteurs_savoirs[1]);
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.cocher(1, 1, false);

        QCOMPARE(ed.transferer(1), QString());

        QCOMPARE(noms(ed, 1), QStringList{"Bob"});
        QCOMPARE(noms(ed, 2), (QStringList{"Dan", "Alice", "Chloé"}));
        QCOMPARE(coches(ed, 2), (QList<bool>{true, false, false}));
        QVERIFY(meme_eleve(suivi.eleves[2][1], *dan));
        QVERIFY(meme_eleve(suivi.eleves[2][2], *alice));
        QVERIFY(meme_eleve(suivi.eleves[2][3], *chloe));
        QVERIFY(place_vide(2, 4));

        const enregistrement_eleve& b = suivi.eleves[1][1];
        QCOMPARE(b.nom.texte(), QStringLiteral("Bob"));
        QVERIFY(semestre_vierge(b, 1));
        QVERIFY(semestre_vierge(b, 2));
        for (int s = 3; s <= NB_SEMESTRES; ++s)
            QVERIFY(std::memcmp(&b.resultats[s], &bob->resultats[s], sizeof b.resultats[s]) == 0);
        for (int i = 2; i <= NB_ELEVES; ++i)
            QVERIFY(place_vide(1, i));

        verifier_rotations_videes(1);
        verifier_rotations_videes(2);
        QVERIFY(std::memcmp(&suivi.rotations[3], rotations_s3.get(), sizeof *rotations_s3) == 0);
        QVERIFY(std::memcmp(&suivi.compteurs_savoirs[2], compteurs_1.get(), sizeof *compteurs_1) == 0);
        QVERIFY(std::memcmp(&suivi.compteurs_savoirs[1], compteurs_1.get(), sizeof *compteurs_1) == 0);
        QCOMPARE(int(suivi.donnees_importees), 0);
        QVERIFY(suivi_modifie);
    }

    void transfert_sans_coche()
    {
        poser_eleve(2, 1, QStringLiteral("Alice"));
        poser_eleve(2, 2, QStringLiteral("Bob"));
        remplir_rotations(3);
        remplir_rotations(4);
        remplir_compteurs(2, QStringLiteral("première "));
        const auto alice = copie(2, 1);
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.cocher_tout(2, false);

        QCOMPARE(ed.transferer(2), QString());

        QCOMPARE(noms(ed, 2), (QStringList{"Alice", "Bob"}));
        QCOMPARE(ed.nombre(3), 0);
        QVERIFY(place_vide(3, 1));
        for (int i = 1; i <= 2; ++i) {
            QVERIFY(semestre_vierge(suivi.eleves[2][i], 3));
            QVERIFY(semestre_vierge(suivi.eleves[2][i], 4));
            QVERIFY(!semestre_vierge(suivi.eleves[2][i], 5));
        }
        QVERIFY(std::memcmp(&suivi.eleves[2][1].resultats[1], &alice->resultats[1], 2 * sizeof alice->resultats[1]) == 0);
        verifier_rotations_videes(3);
        verifier_rotations_videes(4);
        QCOMPARE(suivi.compteurs_savoirs[3][2][3].texte.texte(), QStringLiteral("première 3"));
    }

    void transfert_refuse_data()
    {
        QTest::addColumn<int>("dans_la_cible");
        QTest::addColumn<QString>("homonyme");
        QTest::addColumn<QString>("message");
        QTest::newRow("classe pleine") << 29 << ""
                                       << "Transfert impossible : la classe de première compterait plus de 30 élèves.";
        QTest::newRow("nom déjà présent") << 2 << "Bob"
                                          << "Transfert impossible : un élève nommé \"Bob\" est déjà en classe de première.";
    }
    void transfert_refuse()
    {
        QFETCH(int, dans_la_cible);
        QFETCH(QString, homonyme);
        QFETCH(QString, message);
        poser_eleve(1, 1, QStringLiteral("Alice"));
        poser_eleve(1, 2, QStringLiteral("Bob"));
        for (int i = 1; i <= dans_la_cible; ++i)
            poser_eleve(2, i, QStringLiteral("Élève %1").arg(i));
        if (!homonyme.isEmpty())
            poser_eleve(2, dans_la_cible, homonyme);
        remplir_rotations(1);
        std::memcpy(&suivi_sauvegarde, &suivi, sizeof(fichier_suivi));
        editeur_classes ed(suivi);
        ed.ouvrir();

        QCOMPARE(ed.verifier_transfert(1), message);
        QCOMPARE(ed.transferer(1), message);

        QVERIFY(std::memcmp(&suivi, &suivi_sauvegarde, sizeof(fichier_suivi)) == 0);
        QCOMPARE(ed.nombre(1), 2);
        QCOMPARE(ed.nombre(2), dans_la_cible);
        QVERIFY(!suivi_modifie);
    }

    void supprimer_en_terminale()
    {
        poser_eleve(3, 1, QStringLiteral("Alice"));
        poser_eleve(3, 2, QStringLiteral("Bob"), 0.5);
        poser_eleve(3, 3, QStringLiteral("Chloé"));
        remplir_rotations(5);
        remplir_rotations(6);
        remplir_compteurs(3, QStringLiteral("terminale "));
        suivi.donnees_importees = 1;
        const auto bob = copie(3, 2);
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.cocher(3, 1, false);

        ed.supprimer_terminale();

        QCOMPARE(noms(ed, 3), QStringList{"Bob"});
        const enregistrement_eleve& b = suivi.eleves[3][1];
        QCOMPARE(b.nom.texte(), QStringLiteral("Bob"));
        QVERIFY(std::memcmp(&b.resultats[1], &bob->resultats[1], 4 * sizeof b.resultats[1]) == 0);
        QVERIFY(semestre_vierge(b, 5));
        QVERIFY(semestre_vierge(b, 6));
        QVERIFY(place_vide(3, 2));
        QVERIFY(place_vide(3, 3));
        verifier_rotations_videes(5);
        verifier_rotations_videes(6);
        QCOMPARE(suivi.compteurs_savoirs[3][1][2].texte.texte(), QStringLiteral("terminale 2"));
        QCOMPARE(int(suivi.donnees_importees), 1);
    }

    void ordre_alphabetique_francais()
    {
        poser_eleve(1, 1, QStringLiteral("Émile"), 0.1);
        poser_eleve(1, 2, QStringLiteral("bob"), 0.2);
        poser_eleve(1, 3, QStringLiteral("Zoé"), 0.3);
        poser_eleve(1, 4, QStringLiteral("céline"), 0.4);
        const auto emile = copie(1, 1);
        const auto bob = copie(1, 2);
        const auto zoe = copie(1, 3);
        const auto celine = copie(1, 4);
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.cocher(1, 1, false);  // bob
        ed.ajouter(1, QStringLiteral("Alice"));  // not yet stored, unchecked
        ed.cocher(1, 4, true);

        ed.ordre_alphabetique(1);

        QCOMPARE(noms(ed, 1), (QStringList{"Alice", "bob", "céline", "Émile", "Zoé"}));
        QCOMPARE(coches(ed, 1), (QList<bool>{true, false, true, true, true}));
        QCOMPARE(suivi.eleves[1][1].nom.texte(), QStringLiteral("Alice"));
        QVERIFY(semestre_vierge(suivi.eleves[1][1], 1));
        QVERIFY(meme_eleve(suivi.eleves[1][2], *bob));
        QVERIFY(meme_eleve(suivi.eleves[1][3], *celine));
        QVERIFY(meme_eleve(suivi.eleves[1][4], *emile));
        QVERIFY(meme_eleve(suivi.eleves[1][5], *zoe));
        QVERIFY(place_vide(1, 6));

        ed.ajouter(1, QStringLiteral("Aaron"));  // later additions go at the end again
        QCOMPARE(noms(ed, 1).last(), QStringLiteral("Aaron"));
    }

    void valider_rattache_chaque_nom_a_son_eleve()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"), 0.1);
        poser_eleve(1, 2, QStringLiteral("Bob"), 0.2);
        poser_eleve(1, 3, QStringLiteral("Chloé"), 0.3);
        const auto bob = copie(1, 2);
        editeur_classes ed(suivi);
        ed.ouvrir();
        // Names of another file: Xavier takes Alice's place, Bob moves up.
        ed.remplacer_noms(1, {QStringLiteral("Xavier"), QStringLiteral("Bob")});
        QCOMPARE(coches(ed, 1), (QList<bool>{false, false}));
        ed.valider(QStringLiteral("2026-2027"));

        QCOMPARE(suivi.eleves[1][1].nom.texte(), QStringLiteral("Xavier"));
        QVERIFY(semestre_vierge(suivi.eleves[1][1], 1));
        QVERIFY(meme_eleve(suivi.eleves[1][2], *bob));
        QVERIFY(place_vide(1, 3));
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2026-2027"));
        QVERIFY(suivi_modifie);
    }

    // After a name import in another order, list position k no longer names the
    // student at place k + 1: the commands that move records by position must
    // still move each student's own record.
    void commandes_apres_import_dans_un_autre_ordre_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("classe");
        QTest::addColumn<QStringList>("attendus");  // "class:place:name" after "Valider"
        QTest::newRow("-") << "moins" << 1 << QStringList{"1:1:Bob", "1:2:Chloé"};
        QTest::newRow("transfert") << "transfert" << 1 << QStringList{"2:1:Alice", "1:1:Bob", "1:2:Chloé"};
        QTest::newRow("Supprimer") << "supprimer" << 3 << QStringList{"3:1:Bob", "3:2:Chloé"};
    }
    void commandes_apres_import_dans_un_autre_ordre()
    {
        QFETCH(QString, commande);
        QFETCH(int, classe);
        QFETCH(QStringList, attendus);
        poser_eleve(classe, 1, QStringLiteral("Bob"), 0.2);
        poser_eleve(classe, 2, QStringLiteral("Alice"), 0.1);
        poser_eleve(classe, 3, QStringLiteral("Chloé"), 0.3);
        QHash<QString, std::shared_ptr<enregistrement_eleve>> avant;
        for (int i = 1; i <= 3; ++i)
            avant.insert(suivi.eleves[classe][i].nom.texte(), copie(classe, i));
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.remplacer_noms(classe, {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Chloé")});

        if (commande == QLatin1String("moins")) {
            ed.supprimer(classe, 0);  // Alice
        } else if (commande == QLatin1String("transfert")) {
            ed.cocher(classe, 0, true);
            QCOMPARE(ed.transferer(classe), QString());
        } else {
            ed.cocher(classe, 0, true);  // Alice leaves the school
            ed.supprimer_terminale();
        }
        ed.valider(QStringLiteral("2026-2027"));

        for (const QString& a : attendus) {
            const QStringList p = a.split(u':');
            const enregistrement_eleve& e = suivi.eleves[p[0].toInt()][p[1].toInt()];
            QCOMPARE(e.nom.texte(), p[2]);
            // Semester 3 is reset by none of these commands here.
            const enregistrement_eleve& origine = *avant.value(p[2]);
            QVERIFY2(std::memcmp(&e.resultats[3], &origine.resultats[3], sizeof e.resultats[3]) == 0, qPrintable(a));
        }
        QVERIFY(place_vide(classe, int(attendus.filter(QRegularExpression(QStringLiteral("^%1:").arg(classe))).size()) + 1));
    }

    void nom_ajoute_apres_suppression_sans_heritage()
    {
        poser_eleve(2, 1, QStringLiteral("Alice"));
        poser_eleve(2, 2, QStringLiteral("Bob"));
        editeur_classes ed(suivi);
        ed.ouvrir();
        ed.supprimer(2, 0);
        ed.ajouter(2, QStringLiteral("Chloé"));
        ed.valider(QStringLiteral("2026-2027"));
        QCOMPARE(suivi.eleves[2][1].nom.texte(), QStringLiteral("Bob"));
        QCOMPARE(suivi.eleves[2][2].nom.texte(), QStringLiteral("Chloé"));
        QVERIFY(semestre_vierge(suivi.eleves[2][2], 3));
        QVERIFY(semestre_vierge(suivi.eleves[2][2], 1));
    }

    void valider_coupe_les_textes()
    {
        const QString long_nom = QString(120, u'n');
        editeur_classes ed(suivi);
        ed.ouvrir();
        QCOMPARE(ed.ajouter(3, long_nom), QString());
        ed.valider(QStringLiteral("2026-2027 bis et plus encore"));
        QCOMPARE(suivi.eleves[3][1].nom.texte(), QString(100, u'n'));
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2026-2027 bis et plu"));
    }

    void annees_scolaires_data()
    {
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<QString>("derniere");
        QTest::newRow("décembre") << QDate(2026, 12, 12) << "2027-2028";
        QTest::newRow("fin juin") << QDate(2026, 6, 30) << "2026-2027";
        QTest::newRow("1er septembre") << QDate(2026, 9, 1) << "2027-2028";
        QTest::newRow("31 août") << QDate(2026, 8, 31) << "2026-2027";
    }
    void annees_scolaires()
    {
        QFETCH(QDate, jour);
        QFETCH(QString, derniere);
        const QStringList l = liste_annees_scolaires(jour);
        QCOMPARE(l.first(), QStringLiteral("2013-2014"));
        QCOMPARE(l.last(), derniere);
        QCOMPARE(l.at(1), QStringLiteral("2014-2015"));
    }
};

QTEST_GUILESS_MAIN(TestEditeurClasses)
#include "tst_editeur_classes.moc"
