// The student competences file (.ELC): its byte layout, reading, writing, the
// export of a student and the import decision.
#include <QtTest>

#include <cstring>
#include <memory>

#include "core/fichier_eleve.h"
#include "core/fichier_suivi.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"

namespace {

// Copies sizeof(T) bytes from the given offset into a local, so a double can be read at an offset
// that need not be aligned; the caller must keep decalage + sizeof(T) within the array.
template <typename T>
T lire_a(const QByteArray& b, qint64 decalage)
{
    T v;
    std::memcpy(&v, b.constData() + decalage, sizeof v);
    return v;
}

// The student of the layout case: "Élève, Test" graded in semester 2, slot 3.
void eleve_exemple(enregistrement_eleve& e)
{
    // Starts from a cleared record so only the fields set below hold data; semester 2, slot 3,
    // entry 2 of lignes and competence 80 are the places whose offsets disposition_des_octets
    // checks.
    effacer_eleve(e);
    e.nom = QStringLiteral("Élève, Test");
    resultat_TP& r = e.resultats[2][3];
    r.note_TP = 14.5;
    r.moyenne_competences = 13.25;
    r.titre_TP = QStringLiteral("TP moteur");
    r.lignes[2].repere = QStringLiteral("A1-2");
    r.lignes[2].note = QStringLiteral("12.5");
    r.notes_competences[80] = 100.0;
}

// Puts a named student at class c, place i of f with one graded TP whose title follows the name
// and whose mark is 10 + i, so records posed at different places differ.
void poser_eleve(fichier_suivi& f, int c, int i, const QString& nom)
{
    effacer_eleve(f.eleves[c][i]);
    f.eleves[c][i].nom = nom;
    f.eleves[c][i].resultats[1][1].titre_TP = nom + QStringLiteral(" TP");
    f.eleves[c][i].resultats[1][1].note_TP = 10.0 + i;
}

// Installed as the byte writer in ecriture_manquee: it writes only half of the requested bytes and
// returns that count, so the export meets a short write.
qint64 ecriture_coupee(QIODevice& sortie, const char* octets, qint64 taille)
{
    return sortie.write(octets, taille / 2);
}

// Compares raw memory, padding included, so two records are equal only if every byte matches, not
// just the fields read through accessors.
bool memes_octets(const void* a, const void* b, std::size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

}  // namespace

// Each slot works on the global suivi, reset by init, and addresses students by class and place,
// both starting at 1: class 0 and place 0 are refused below.
class TestFichierEleve : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from reset global data, so students and the modified flag set by one test
    // do not carry over into the next.
    void init() { reinitialiser_globales_donnees(); }
    // Clears the writer set by ecriture_manquee; otherwise ecriture_coupee would stay installed
    // and cut the writes of later tests.
    void cleanup() { definir_ecriture_octets(nullptr); }

    void disposition_des_octets()
    {
        eleve_exemple(suivi.eleves[1][1]);
        DossierTest d;
        QString erreur;
        QVERIFY2(exporter_eleve(suivi, 1, 1, d.chemin("eleve.ELC"), &erreur), qPrintable(erreur));
        const QByteArray b = d.lire("eleve.ELC");
        // 424808 = 104 + 6 × 70784: results start at offset 104 and each of six semesters takes
        // 70784 bytes, that is 56 slots of 1264.
        QCOMPARE(b.size(), 424808);
        QCOMPARE(b, encoder_ELC(suivi.eleves[1][1]));
        // The name is a length byte (11 for "Élève, Test") followed by one byte per character,
        // with É and è stored as the single bytes 0xC9 and 0xE8.
        QCOMPARE(quint8(b[0]), quint8(11));
        QCOMPARE(quint8(b[1]), quint8(0xC9));
        QCOMPARE(b.mid(2, 10), QByteArray("l\xE8ve, Test"));
        // Slot [2][3] starts at 104 + (2 − 1) × 70784 + (3 − 1) × 1264 = 73416: the TP mark is
        // there, the competence average 8 bytes later and the title's length byte at +16.
        QCOMPARE(lire_a<double>(b, 73416), 14.5);
        QCOMPARE(lire_a<double>(b, 73424), 13.25);
        QCOMPARE(quint8(b[73432]), quint8(9));
        QCOMPARE(b.mid(73433, 9), QByteArray("TP moteur"));
        // Entries of lignes start at slot + 67 and take 11 bytes each (a length byte and 5 bytes
        // of reference, then a length byte and 4 bytes of mark), so entry 2's reference length is
        // at 73416 + 78 = 73494 and its mark length at 73500.
        QCOMPARE(quint8(b[73494]), quint8(4));
        QCOMPARE(b.mid(73495, 4), QByteArray("A1-2"));
        QCOMPARE(quint8(b[73500]), quint8(4));
        QCOMPARE(b.mid(73501, 4), QByteArray("12.5"));
        // Competence grades are doubles at slot + 624 + 8 × (m − 1), so competence 80 sits at
        // 73416 + 1256 = 74672.
        QCOMPARE(lire_a<double>(b, 74672), 100.0);
    }

    void aller_retour_vers_une_classe_vide()
    {
        // Semester 6, slot 56 is the last slot, ending at byte 424808, so distinct grades m / 4 in
        // every competence check that the closing bytes of the file survive export, reading and
        // import.
        eleve_exemple(suivi.eleves[3][7]);
        for (int m = 1; m <= NB_COMPETENCES_MAX; ++m)
            suivi.eleves[3][7].resultats[6][56].notes_competences[m] = m / 4.0;
        DossierTest d;
        QString erreur;
        QVERIFY(exporter_eleve(suivi, 3, 7, d.chemin("eleve.ELC"), &erreur));

        // A fresh tracking file whose class 1 is empty, so the import must choose place 1.
        auto autre = std::make_unique<fichier_suivi>();
        initialiser_enregistrement(*autre);
        auto lu = std::make_unique<enregistrement_eleve>();
        QVERIFY(lire_fichier_ELC(d.chemin("eleve.ELC"), *lu, &erreur));
        // Cleared here so the check after the import shows that importer_eleve itself set the
        // flag.
        suivi_modifie = false;
        QString refus;
        QCOMPARE(importer_eleve(*autre, 1, *lu, &refus), 1);
        QVERIFY(refus.isEmpty());
        QVERIFY(suivi_modifie);
        // The whole record, including any bytes beyond each text's length, must arrive unchanged
        // at its new place.
        QVERIFY(memes_octets(&autre->eleves[1][1], &suivi.eleves[3][7], sizeof(enregistrement_eleve)));
    }

    void decision_d_import_data()
    {
        QTest::addColumn<QStringList>("classe");  // names of places 1.., "" = free place
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("refus");

        // Every place named, from "Élève 1" upward, for the full-class cases.
        QStringList pleine;
        for (int i = 1; i <= NB_ELEVES; ++i)
            pleine << QStringLiteral("Élève %1").arg(i);
        // The expected place is the first free one, 0 meaning refused; the refusal text is empty
        // whenever a place is given.
        QTest::newRow("classe vide") << QStringList() << "Élève, Test" << 1 << QString();
        QTest::newRow("apres deux") << QStringList{"A", "B"} << "Élève, Test" << 3 << QString();
        // Only an exact match of the name is a namesake: a difference of case or a trailing blank
        // still lets the student in.
        QTest::newRow("meme nom") << QStringList{"A", "Élève, Test"} << "Élève, Test" << 0
                                  << message_eleve_homonyme();
        QTest::newRow("autre casse") << QStringList{"élève, test"} << "Élève, Test" << 2 << QString();
        QTest::newRow("blanc final") << QStringList{"Élève, Test "} << "Élève, Test" << 2 << QString();
        // With a full class the full-class refusal wins even when the name also matches.
        QTest::newRow("classe de 30") << pleine << "Élève, Test" << 0 << message_classe_complete();
        QTest::newRow("classe de 30 et meme nom") << pleine << "Élève 4" << 0 << message_classe_complete();
        const QStringList vingt_neuf = pleine.mid(0, NB_ELEVES - 1);
        // With 29 students the 30th place is free; in the next row place 5 is emptied and a
        // namesake put at 30, and the namesake refusal wins although place 5 is free.
        QTest::newRow("classe de 29, la 30e libre") << vingt_neuf << "Élève, Test" << 30 << QString();
        QStringList homonyme_en_30 = vingt_neuf;
        homonyme_en_30[4].clear();
        homonyme_en_30 << "Élève, Test";
        QTest::newRow("classe de 29, homonyme en 30e") << homonyme_en_30 << "Élève, Test" << 0
                                                        << message_eleve_homonyme();
        // A gap is filled before the places after it, yet the namesake search still looks past the
        // gap.
        QTest::newRow("trou") << QStringList{"A", "", "C"} << "Élève, Test" << 2 << QString();
        QTest::newRow("homonyme apres le trou") << QStringList{"A", "", "Élève, Test"} << "Élève, Test" << 0
                                                << message_eleve_homonyme();
    }

    void decision_d_import()
    {
        QFETCH(QStringList, classe);
        QFETCH(QString, nom);
        QFETCH(int, place);
        QFETCH(QString, refus);

        // Empty strings leave their place unset, which is how a row makes gaps.
        for (int i = 0; i < classe.size(); ++i)
            if (!classe[i].isEmpty())
                poser_eleve(suivi, 2, i + 1, classe[i]);
        poser_eleve(suivi, 1, 1, nom);  // a namesake in another class does not count
        auto e = std::make_unique<enregistrement_eleve>();
        eleve_exemple(*e);
        e->nom = nom;
        // A copy of the whole tracking file before the import, patched below at the chosen place,
        // so the final check proves nothing else changed.
        auto avant = std::make_unique<fichier_suivi>(suivi);
        suivi_modifie = false;

        QString texte;
        // The decision is asked first without importing, then importer_eleve must give the same
        // place and the same text.
        QCOMPARE(place_import_eleve(suivi, 2, *e, &texte), place);
        QCOMPARE(texte, refus);
        QCOMPARE(importer_eleve(suivi, 2, *e, &texte), place);
        QCOMPARE(texte, refus);
        // The modified flag goes up only when a place was found.
        QCOMPARE(suivi_modifie, place != 0);
        if (place != 0) {
            QVERIFY(memes_octets(&suivi.eleves[2][place], e.get(), sizeof(enregistrement_eleve)));
            // Puts the imported record into the expected copy, so the comparison below covers
            // every other byte of the file.
            std::memcpy(static_cast<void*>(&avant->eleves[2][place]), e.get(), sizeof(enregistrement_eleve));
        }
        QVERIFY(memes_octets(&suivi, avant.get(), sizeof(fichier_suivi)));  // nobody else moved
    }

    void fichiers_refuses_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<bool>("nom_vide");
        QTest::addColumn<QString>("attendu");
        // Any size other than the exact record size is refused, the tracking-file size included; a
        // size of −1 writes no file at all.
        QTest::newRow("un octet de moins") << qint64(424807) << false << "taille incorrecte";
        QTest::newRow("un octet de plus") << qint64(424809) << false << "taille incorrecte";
        QTest::newRow("fichier de suivi") << qint64(TAILLE_FICHIER_SUIVI) << false << "taille incorrecte";
        QTest::newRow("vide") << qint64(0) << false << "taille incorrecte";
        QTest::newRow("nom vide") << qint64(424808) << true << "ne contient pas de nom";
        QTest::newRow("absent") << qint64(-1) << false << "ne peut pas être ouvert";
    }

    void fichiers_refuses()
    {
        QFETCH(qint64, taille);
        QFETCH(bool, nom_vide);
        QFETCH(QString, attendu);
        DossierTest d;
        // The encoded record is cut to the size, or padded with 'x' bytes when the size is larger.
        if (taille >= 0) {
            auto e = std::make_unique<enregistrement_eleve>();
            eleve_exemple(*e);
            if (nom_vide)
                e->nom.vider();
            QByteArray b = encoder_ELC(*e);
            b.resize(taille, 'x');
            d.ecrire("eleve.ELC", b);
        }
        auto cible = std::make_unique<enregistrement_eleve>();
        // The target is filled with 0x33 so the loop at the end can prove a refused file leaves it
        // untouched.
        std::memset(static_cast<void*>(cible.get()), 0x33, sizeof(enregistrement_eleve));
        QString erreur;
        QVERIFY(!lire_fichier_ELC(d.chemin("eleve.ELC"), *cible, &erreur));
        // The message must give the reason and name the file.
        QVERIFY2(erreur.contains(attendu), qPrintable(erreur));
        QVERIFY(erreur.contains(QStringLiteral("eleve.ELC")));
        for (std::size_t i = 0; i < sizeof(enregistrement_eleve); ++i)
            if (reinterpret_cast<const unsigned char*>(cible.get())[i] != 0x33)
                QFAIL("the target was changed");
    }

    void textes_du_fichier_data()
    {
        QTest::addColumn<int>("decalage");  // of the length byte changed, or -1
        QTest::addColumn<int>("longueur");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");  // empty: accepted
        const QString deborde = QStringLiteral("un texte dépasse la longueur de son champ");
        // Offset of semester 6, slot 56: 104 + 5 × 70784 + 55 × 1264 = 423544, the last slot of
        // the file.
        const int slot_6_56 = 104 + 5 * 70784 + 55 * 1264;
        // A name length above 100 overflows the field; 100 itself is accepted.
        QTest::newRow("nom de 101") << 0 << 101 << "Élève, Test" << deborde;
        QTest::newRow("nom de 255") << 0 << 255 << "Élève, Test" << deborde;
        QTest::newRow("nom de 100") << 0 << 100 << "Élève, Test" << QString();
        // Rows with offset −1 keep the encoded bytes and vary only the name.
        QTest::newRow("nom de trois blancs") << -1 << 0 << "   " << "ne contient pas de nom";
        // A name of characters that show nothing is no name either.
        QTest::newRow("nom de zéros") << -1 << 0 << QString(3, QChar(0)) << "ne contient pas de nom";
        QTest::newRow("trait d'union conditionnel seul") << -1 << 0 << "\u00AD" << "ne contient pas de nom";
        QTest::newRow("contrôles et blancs") << -1 << 0 << "\x01\t \x1F\x7F\u0081\u00A0" << "ne contient pas de nom";
        QTest::newRow("trait d'union conditionnel dans le nom") << -1 << 0 << "Jean\u00ADPierre, Élève" << QString();
        // The TP title's length byte is at slot + 16 and the title holds up to 50 characters.
        QTest::newRow("titre de TP de 51") << slot_6_56 + 16 << 51 << "Élève, Test" << deborde;
        QTest::newRow("titre de TP de 50") << slot_6_56 + 16 << 50 << "Élève, Test" << QString();
        // 104 + 67 + 49 × 11 is the reference length of entry 50 in semester 1, slot 1; the mark
        // length of entry 50 lies 6 bytes further, here in semester 6, slot 56, where 4 passes and
        // 5 overflows.
        QTest::newRow("repère de 6") << 104 + 67 + 49 * 11 << 6 << "Élève, Test" << deborde;
        QTest::newRow("note de 5") << slot_6_56 + 67 + 49 * 11 + 6 << 5 << "Élève, Test" << deborde;
        QTest::newRow("note de 4") << slot_6_56 + 67 + 49 * 11 + 6 << 4 << "Élève, Test" << QString();
    }

    void textes_du_fichier()
    {
        QFETCH(int, decalage);
        QFETCH(int, longueur);
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        auto e = std::make_unique<enregistrement_eleve>();
        std::memset(static_cast<void*>(e.get()), 'x', sizeof(enregistrement_eleve));  // leftovers everywhere
        eleve_exemple(*e);
        e->nom = nom;
        QByteArray b = encoder_ELC(*e);
        // Changes only that length byte of the encoded file.
        if (decalage >= 0)
            b[decalage] = char(longueur);
        DossierTest d;
        d.ecrire("eleve.ELC", b);

        auto cible = std::make_unique<enregistrement_eleve>();
        std::memset(static_cast<void*>(cible.get()), 0x33, sizeof(enregistrement_eleve));
        QString erreur;
        // An accepted file must encode back to exactly the bytes read, so the 'x' leftovers past
        // each text's length survive the round trip.
        QCOMPARE(lire_fichier_ELC(d.chemin("eleve.ELC"), *cible, &erreur), attendu.isEmpty());
        if (attendu.isEmpty()) {
            QCOMPARE(encoder_ELC(*cible), b);
            return;
        }
        QVERIFY2(erreur.contains(attendu), qPrintable(erreur));
        QVERIFY(erreur.contains(QStringLiteral("eleve.ELC")));
        // A refused file leaves all TAILLE_ELC bytes of the target at 0x33.
        QCOMPARE(encoder_ELC(*cible), QByteArray(TAILLE_ELC, 0x33));
    }

    void ecriture_manquee()
    {
        eleve_exemple(suivi.eleves[1][2]);
        DossierTest d;
        QString erreur;
        // The folder "absent" is not there, so the export fails, and the message names only the
        // file.
        QVERIFY(!exporter_eleve(suivi, 1, 2, d.chemin("absent/eleve.ELC"), &erreur));
        QCOMPARE(erreur, QStringLiteral("Le fichier eleve.ELC n'a pas pu être enregistré."));

        // An earlier file is put in place, then every write is cut in half: the failed export must
        // leave "ancien" as it was.
        d.ecrire("eleve.ELC", "ancien");
        definir_ecriture_octets(&ecriture_coupee);
        QVERIFY(!exporter_eleve(suivi, 1, 2, d.chemin("eleve.ELC"), &erreur));
        QCOMPARE(d.lire("eleve.ELC"), QByteArray("ancien"));
    }

    void places_exportees_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("premiere place") << 1 << 1 << true;
        QTest::newRow("30e place") << 3 << 30 << true;
        // Place 3 of class 1 holds no student, while places 0 and 31 and classes 0 and 4 are out
        // of range; all of them give the same message and create no file.
        QTest::newRow("place libre") << 1 << 3 << false;
        QTest::newRow("place 0") << 1 << 0 << false;
        QTest::newRow("place 31") << 1 << 31 << false;
        QTest::newRow("classe 0") << 0 << 1 << false;
        QTest::newRow("classe 4") << 4 << 1 << false;
    }

    void places_exportees()
    {
        QFETCH(int, classe);
        QFETCH(int, place);
        QFETCH(bool, ecrit);
        // Students at class 1, places 1 and 2, and at class 3, place 30; place 3 of class 1 stays
        // free.
        eleve_exemple(suivi.eleves[1][1]);
        eleve_exemple(suivi.eleves[1][2]);
        eleve_exemple(suivi.eleves[3][30]);
        suivi.eleves[3][30].nom = QStringLiteral("Dernier");
        DossierTest d;
        QString erreur;
        QCOMPARE(exporter_eleve(suivi, classe, place, d.chemin("eleve.ELC"), &erreur), ecrit);
        QCOMPARE(d.existe("eleve.ELC"), ecrit);
        // A written file must hold exactly the encoding of the chosen student.
        if (ecrit)
            QCOMPARE(d.lire("eleve.ELC"), encoder_ELC(suivi.eleves[classe][place]));
        else
            QCOMPARE(erreur, QStringLiteral("Aucun élève n'occupe cette place."));
    }
};

QTEST_GUILESS_MAIN(TestFichierEleve)
#include "tst_fichier_eleve.moc"
