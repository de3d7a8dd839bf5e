// Layout of the tracking record and its resets.
#include <QtTest>

#include <cstring>
#include <memory>

#include "core/variables.h"
#include "support/globales_test.h"

namespace {

// The byte offset of a member inside the record, taken as the difference of two char pointers.
std::size_t decalage(const fichier_suivi& f, const void* p)
{
    return std::size_t(static_cast<const char*>(p) - reinterpret_cast<const char*>(&f));
}

// Views any object as raw bytes.
const unsigned char* octets(const void* p) { return static_cast<const unsigned char*>(p); }

}  // namespace

class TestVariables : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales_donnees();    }

    void decalages_profonds()
    {
        const fichier_suivi& f = suivi;
        // Absolute byte offsets of deeply nested members. The record's layout is fixed byte for
        // byte, so changing the size, order or alignment of any field before these members moves
        // them and fails the comparison.
        QCOMPARE(decalage(f, &f.eleves[2][3].resultats[4][5].notes_competences[6]), std::size_t(13812056));
        QCOMPARE(decalage(f, &f.rotations[4][2][3].binomes[5][2].longueur), std::size_t(40703597));
        QCOMPARE(decalage(f, &f.compteurs_savoirs[3][2][350].nombre), std::size_t(41281036));
        QCOMPARE(decalage(f, &f.TP_semestre[6][28].epreuve.longueur), std::size_t(40649241));
        QCOMPARE(decalage(f, &f.parametres.seuils.note_validation[80]), std::size_t(40649292 + 640 + 79 * 4));
        QCOMPARE(decalage(f, &f.parametres.nom_groupe[2]), std::size_t(40650256));
        // Over 41 million bytes, which is why the reinitialisation test builds its record on the
        // heap.
        QCOMPARE(sizeof(fichier_suivi), std::size_t(41283696));
    }

    void chaine_courte()
    {
        // A chaine<5> holds at most five text bytes plus a length byte.
        chaine<5> c;
        // Every byte is set to 'z' first, so any leftover bytes show after the assignments.
        std::memset(&c, 'z', sizeof c);
        // The eight-character text is cut to the five bytes of capacity.
        c = QStringLiteral("abcdefgh");
        QCOMPARE(c.texte(), QStringLiteral("abcde"));
        // A shorter text rewrites only its own bytes and the length, and texte() reads just
        // longueur bytes.
        c = QStringLiteral("xy");
        QCOMPARE(int(c.longueur), 2);
        QCOMPARE(c.texte(), QStringLiteral("xy"));
        QCOMPARE(QByteArray(c.octets, 5), QByteArray("xycde"));  // the old bytes stay

        c.longueur = 255;  // a foreign file: the read is clamped to the capacity
        QCOMPARE(c.texte(), QStringLiteral("xycde"));
        // length() is clamped the same way, giving 5 rather than 255.
        QCOMPARE(c.length(), 5);

        // Each character is stored as one Windows-1252 byte: É as 0xC9, è as 0xE8 and € as 0x80,
        // seven bytes in all.
        chaine<10> e{};
        e = QStringLiteral("Élève €");
        QCOMPARE(QByteArray(e.octets, e.length()), QByteArray("\xC9l\xE8ve \x80"));
        QCOMPARE(e.texte(), QStringLiteral("Élève €"));
    }

    void cp1252_aller_retour()
    {
        // Every byte value from 0 to 255.
        QByteArray tous(256, 0);
        for (int i = 0; i < 256; ++i)
            tous[i] = char(i);
        // Decoding and then encoding gives back all 256 bytes, so no byte value is lost when a
        // file is loaded and saved again.
        QCOMPARE(encoder_cp1252(decoder_cp1252(tous)), tous);
        QString refuse;
        // A character outside Windows-1252 makes the check fail, and the offending character is
        // passed back through the pointer.
        QVERIFY(!representable_cp1252(QStringLiteral("a\u4E2Db"), &refuse));
        QCOMPARE(refuse, QStringLiteral("\u4E2D"));
        // œ, the guillemets, the en dash and € all belong to Windows-1252. The output pointer may
        // be left out.
        QVERIFY(representable_cp1252(QStringLiteral("œuvre « é » – €")));
    }

    void reinitialisation()
    {
        // A record filled with a non-zero byte: the reset sets what it must and keeps the rest.
        auto f = std::make_unique<fichier_suivi>();
        std::memset(static_cast<void*>(f.get()), 0x5A, sizeof(fichier_suivi));
        initialiser_enregistrement(*f);

        QCOMPARE(int(f->donnees_importees), 0);
        QVERIFY(f->annee_scolaire.vide());
        // Padding bytes keep their fill, because the reset does not touch them.
        QCOMPARE(octets(f->remplissage_1)[0], 0x5A);
        // Classes 1 to 3 and students 1 to 30 are all checked. Semesters and TPs are sampled only
        // at their first and last indexes: 1 and 6, then 1 and 56.
        for (int c = 1; c <= 3; ++c)
            for (int i = 1; i <= 30; ++i) {
                const enregistrement_eleve& e = f->eleves[c][i];
                QVERIFY(e.nom.vide());
                QCOMPARE(e.remplissage_1[0], u8(0x5A));
                for (int s = 1; s <= 6; s += 5)
                    for (int k = 1; k <= 56; k += 55) {
                        const resultat_TP& r = e.resultats[s][k];
                        QCOMPARE(r.note_TP, -1.0);
                        QCOMPARE(r.moyenne_competences, -1.0);
                        QVERIFY(r.titre_TP.vide());
                        // Only the length byte is cleared; the text bytes keep the fill.
                        QCOMPARE(r.titre_TP.octets[0], char(0x5A));
                        QVERIFY(r.lignes[50].repere.vide() && r.lignes[50].note.vide());
                        QCOMPARE(r.notes_competences[1], -1.0);
                        QCOMPARE(r.notes_competences[80], -1.0);
                        QCOMPARE(r.remplissage_1[6], u8(0x5A));
                    }
            }
        const enregistrement_TP& tp = f->TP_semestre[6][28];
        // The header reserve and the epreuve length keep the fill, while numero and pour_epreuve
        // are zeroed. The reset works member by member rather than clearing whole blocks.
        QCOMPARE(tp.reserve_entete, i32(0x5A5A5A5A));
        QCOMPARE(tp.epreuve.longueur, u8(0x5A));
        QCOMPARE(tp.numero, 0);
        QCOMPARE(int(tp.pour_epreuve), 0);
        QVERIFY(tp.ratio.vide() && tp.reserve_chaine.vide() && tp.titre.vide());
        // Unset numbers read -1 in what is checked here; the tally counts and the reserve bytes
        // read 0 instead.
        QCOMPARE(tp.taches[50].competence, -1);
        QVERIFY(tp.taches[50].repere.vide() && tp.taches[50].bareme.vide() && tp.taches[50].remarques.vide());
        QCOMPARE(tp.poids_competences[80], -1.0);
        QVERIFY(tp.savoirs[20].vide() && tp.activites[20].vide());
        QCOMPARE(tp.remplissage_2[3], u8(0x5A));

        const rotation& r = f->rotations[6][2][5];
        QVERIFY(r.nom.vide() && r.seances[8].titre_TP.vide() && r.seances[8].date.vide());
        QVERIFY(r.binomes[8][2].vide());
        QVERIFY(f->compteurs_savoirs[3][2][350].texte.vide());
        QCOMPARE(f->compteurs_savoirs[3][2][350].nombre, 0);
        QVERIFY(f->parametres.competences_EP22.vide());
        QCOMPARE(f->parametres.ratio_defaut, -1);
        QVERIFY(f->parametres.nom_groupe[1].vide() && f->parametres.nom_groupe[2].vide());
        QCOMPARE(f->parametres.seuils.moyenne_mini[1], -1);
        QCOMPARE(f->parametres.seuils.nb_validations[40], -1);
        QCOMPARE(f->parametres.seuils.note_validation[80], -1);
        QVERIFY(f->reserve_textes[10].vide());
        QCOMPARE(f->reserve_entiers[10], -1);
        QCOMPARE(int(f->reserve_octets[50]), 0);
        QCOMPARE(f->remplissage_2[5], u8(0x5A));
    }

    void effacements()
    {
        initialiser_suivi();
        // effacer_TP works on the current semester's TPs, so semester 3 is set first.
        semestre_courant = 3;
        enregistrement_TP& tp = suivi.TP_semestre[3][2];
        tp.numero = 2;
        tp.pour_epreuve = 1;
        tp.epreuve = QStringLiteral("EP2");
        tp.titre = QStringLiteral("Câblage");
        tp.taches[1].competence = 23;
        tp.poids_competences[3] = 12.0;
        // Clears TP 2 of semester 3 but keeps its number, its exam flag and its exam name.
        effacer_TP(2);
        QCOMPARE(tp.numero, 2);
        QCOMPARE(int(tp.pour_epreuve), 1);
        QCOMPARE(tp.epreuve.texte(), QStringLiteral("EP2"));
        QVERIFY(tp.titre.vide());
        QCOMPARE(tp.taches[1].competence, -1);
        QCOMPARE(tp.poids_competences[3], -1.0);

        suivi.eleves[2][4].nom = QStringLiteral("Dupont, Léa");
        suivi.eleves[2][4].resultats[3][1].note_TP = 15.0;
        suivi.compteurs_savoirs[2][1][1].texte = QStringLiteral("S1");
        suivi.compteurs_savoirs[2][1][1].nombre = 3;
        // Clears the students of class 2. With false, the class's knowledge tally is kept; with
        // true, its counts are zeroed too.
        effacer_classe(2, false);
        QVERIFY(suivi.eleves[2][4].nom.vide());
        QCOMPARE(suivi.eleves[2][4].resultats[3][1].note_TP, -1.0);
        QCOMPARE(suivi.compteurs_savoirs[2][1][1].nombre, 3);  // the tally stays
        effacer_classe(2, true);
        QCOMPARE(suivi.compteurs_savoirs[2][1][1].nombre, 0);

        // Rotation 2 of semester 4 is filled in both groups, and rotation 3 only in group 1.
        for (int g = 1; g <= 2; ++g) {
            suivi.rotations[4][g][2].nom = QStringLiteral("R2");
            suivi.rotations[4][g][2].seances[3].date = QStringLiteral("01/10/2026");
            suivi.rotations[4][g][2].binomes[1][2] = QStringLiteral("Léa");
        }
        suivi.rotations[4][1][3].nom = QStringLiteral("R3");
        // effacer_rotation clears rotation 2 in both groups and leaves rotation 3 alone.
        effacer_rotation(4, 2);
        for (int g = 1; g <= 2; ++g) {
            QVERIFY(suivi.rotations[4][g][2].nom.vide());
            QVERIFY(suivi.rotations[4][g][2].seances[3].date.vide());
            QVERIFY(suivi.rotations[4][g][2].binomes[1][2].vide());
        }
        QCOMPARE(suivi.rotations[4][1][3].nom.texte(), QStringLiteral("R3"));
        // semestre_courant is set back to 1.
        semestre_courant = 1;
    }

    void semestres()
    {
        // Semesters pair up as 1 with 2, 3 with 4 and 5 with 6. Each pair belongs to one class, (s
        // + 1) / 2, so semester 5 gives class 3.
        const int associe[] = {0, 2, 1, 4, 3, 6, 5};
        const int classe[] = {0, 1, 1, 2, 2, 3, 3};
        for (int s = 1; s <= 6; ++s) {
            QCOMPARE(semestre_associe(s), associe[s]);
            QCOMPARE(classe_du_semestre(s), classe[s]);
        }
    }
};

// A main without widgets is enough for the record's layout and resets.
QTEST_GUILESS_MAIN(TestVariables)
#include "tst_variables.moc"
