#pragma once
// The tracking record: the byte image of a tracking file (.EVA), its parts, the
// record instances, the selection globals and the resets.
//
// Every type below mirrors a stored layout exactly: natural alignment, explicit
// padding members, sizes and offsets checked at compile time.

#include <QString>
#include <QStringList>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/cp1252.h"

static_assert(std::endian::native == std::endian::little, "the stored layouts are little-endian");

[[noreturn]] void indice_hors_limites(int indice, int premier, int dernier);

// Array indexed from 1 (1..N) over a stored block of N elements.
template <typename T, int N>
struct tab1 {
    T e[N];

    T& operator[](int i)
    {
        if (i < 1 || i > N) [[unlikely]]
            indice_hors_limites(i, 1, N);
        return e[i - 1];
    }
    const T& operator[](int i) const
    {
        if (i < 1 || i > N) [[unlikely]]
            indice_hors_limites(i, 1, N);
        return e[i - 1];
    }
    static constexpr int taille() { return N; }
    T* begin() { return e; }
    T* end() { return e + N; }
    const T* begin() const { return e; }
    const T* end() const { return e + N; }
};

// Short string string[N]: a length byte and N Windows-1252 bytes. Only the length
// byte is meaningful; the bytes after the text keep what was there before.
// Reads are clamped to N whatever the length byte says (files come from other
// computers); a longer assignment keeps the first N characters.
template <int N>
struct chaine {
    static_assert(N >= 1 && N <= 255);
    static constexpr int capacite = N;  // characters the string holds
    std::uint8_t longueur;
    char octets[N];

    int length() const { return longueur < N ? longueur : N; }
    bool vide() const { return length() == 0; }
    QString texte() const { return decoder_cp1252(octets, length()); }
    operator QString() const { return texte(); }

    void affecter(const QString& t)
    {
        const QByteArray b = encoder_cp1252(t.size() > N ? t.left(N) : t);
        const int n = int(b.size()) < N ? int(b.size()) : N;
        std::memcpy(octets, b.constData(), size_t(n));
        longueur = std::uint8_t(n);
    }
    chaine& operator=(const QString& t)
    {
        affecter(t);
        return *this;
    }
    void vider() { longueur = 0; }

    bool operator==(const QString& t) const { return texte() == t; }
    template <int M>
    bool operator==(const chaine<M>& autre) const
    {
        return length() == autre.length() && std::memcmp(octets, autre.octets, size_t(length())) == 0;
    }
};
static_assert(sizeof(chaine<5>) == 6 && alignof(chaine<5>) == 1);

using f64 = double;
using i32 = std::int32_t;
using u8 = std::uint8_t;

// One graded row of a TP: label and mark text ("12.5", "ABS" or empty).
struct note_ligne {
    chaine<5> repere;
    chaine<4> note;
};

// One graded TP of one student.
struct resultat_TP {
    f64 note_TP;              // /20; 100.0 absent; -1.0 none
    f64 moyenne_competences;  // -1.0 none
    chaine<50> titre_TP;      // the key; empty = free slot
    tab1<note_ligne, 50> lignes;
    u8 remplissage_1[7];
    tab1<f64, 80> notes_competences;  // per competence line; -1.0 not evaluated; 100.0 absent
};

// One student, also the whole content of a student competences file (ELC).
struct enregistrement_eleve {
    chaine<100> nom;  // empty = free place
    u8 remplissage_1[3];
    tab1<tab1<resultat_TP, 56>, 6> resultats;  // [semestre][slot]
};

// One task row of a TP.
struct tache_TP {
    i32 competence;  // code number (23 for C2-3); -1 none
    chaine<5> repere;
    chaine<4> bareme;
    chaine<50> remarques;
    u8 remplissage_1[2];
};

// One TP definition.
struct enregistrement_TP {
    i32 reserve_entete;
    chaine<20> ratio;
    chaine<6> reserve_chaine;
    i32 numero;
    chaine<50> titre;
    u8 remplissage_1[1];
    tab1<tache_TP, 50> taches;
    tab1<f64, 80> poids_competences;  // -1.0 not evaluated
    tab1<chaine<255>, 20> savoirs;
    tab1<chaine<255>, 20> activites;
    u8 pour_epreuve;
    chaine<10> epreuve;
    u8 remplissage_2[4];
};

struct seance_rotation {
    chaine<50> titre_TP;
    chaine<20> date;
};

// One group of one rotation.
struct rotation {
    chaine<20> nom;  // stored in the group-1 record only
    tab1<seance_rotation, 8> seances;
    tab1<tab1<chaine<50>, 2>, 8> binomes;
};

struct compteur_savoir {
    chaine<255> texte;
    i32 nombre;
};

// Acquisition thresholds per competence line; -1 = unset.
struct seuils_competences {
    tab1<i32, 80> moyenne_mini;     // N1
    tab1<i32, 80> nb_validations;   // N2
    tab1<i32, 80> note_validation;  // N3
};

struct parametres_suivi {
    chaine<31> competences_EP22;
    i32 ratio_defaut;  // -1 none
    seuils_competences seuils;
    tab1<chaine<3>, 2> nom_groupe;
};

// The whole tracking record: the exact image of a tracking file.
struct fichier_suivi {
    u8 donnees_importees;
    chaine<20> annee_scolaire;
    u8 remplissage_1[2];
    tab1<tab1<enregistrement_eleve, 30>, 3> eleves;       // [classe][place]
    tab1<tab1<enregistrement_TP, 28>, 6> TP_semestre;     // [semestre][slot]
    parametres_suivi parametres;
    tab1<tab1<tab1<rotation, 5>, 2>, 6> rotations;        // [semestre][groupe][rotation]
    tab1<tab1<tab1<compteur_savoir, 350>, 2>, 3> compteurs_savoirs;  // [classe][groupe][entrée]
    tab1<chaine<255>, 10> reserve_textes;
    tab1<i32, 10> reserve_entiers;
    tab1<u8, 50> reserve_octets;
    u8 remplissage_2[6];
};

// The special marks of resultat_TP (note_TP, moyenne_competences,
// notes_competences) and the unset weight of enregistrement_TP::poids_competences.
constexpr double NOTE_ABSENT = 100.0;
constexpr double NOTE_AUCUNE = -1.0;

// Sizes of the stored types.
static_assert(sizeof(note_ligne) == 11);
static_assert(sizeof(resultat_TP) == 1264);
static_assert(sizeof(enregistrement_eleve) == 424808);
static_assert(sizeof(tache_TP) == 68);
static_assert(sizeof(enregistrement_TP) == 14384);
static_assert(sizeof(seance_rotation) == 72);
static_assert(sizeof(rotation) == 1413);
static_assert(sizeof(compteur_savoir) == 260);
static_assert(sizeof(seuils_competences) == 960);
static_assert(sizeof(parametres_suivi) == 1004);
static_assert(sizeof(fichier_suivi) == 41283696);

// Offsets of the stored types.
static_assert(offsetof(resultat_TP, titre_TP) == 16);
static_assert(offsetof(resultat_TP, lignes) == 67);
static_assert(offsetof(resultat_TP, notes_competences) == 624);
static_assert(offsetof(note_ligne, note) == 6);
static_assert(offsetof(enregistrement_eleve, resultats) == 104);
static_assert(offsetof(tache_TP, repere) == 4);
static_assert(offsetof(tache_TP, bareme) == 10);
static_assert(offsetof(tache_TP, remarques) == 15);
static_assert(offsetof(enregistrement_TP, ratio) == 4);
static_assert(offsetof(enregistrement_TP, reserve_chaine) == 25);
static_assert(offsetof(enregistrement_TP, numero) == 32);
static_assert(offsetof(enregistrement_TP, titre) == 36);
static_assert(offsetof(enregistrement_TP, taches) == 88);
static_assert(offsetof(enregistrement_TP, poids_competences) == 3488);
static_assert(offsetof(enregistrement_TP, savoirs) == 4128);
static_assert(offsetof(enregistrement_TP, activites) == 9248);
static_assert(offsetof(enregistrement_TP, pour_epreuve) == 14368);
static_assert(offsetof(enregistrement_TP, epreuve) == 14369);
static_assert(offsetof(seance_rotation, date) == 51);
static_assert(offsetof(rotation, seances) == 21);
static_assert(offsetof(rotation, binomes) == 597);
static_assert(offsetof(compteur_savoir, nombre) == 256);
static_assert(offsetof(seuils_competences, nb_validations) == 320);
static_assert(offsetof(seuils_competences, note_validation) == 640);
static_assert(offsetof(parametres_suivi, ratio_defaut) == 32);
static_assert(offsetof(parametres_suivi, seuils) == 36);
static_assert(offsetof(parametres_suivi, nom_groupe) == 996);
static_assert(offsetof(fichier_suivi, annee_scolaire) == 1);
static_assert(offsetof(fichier_suivi, eleves) == 24);
static_assert(offsetof(fichier_suivi, TP_semestre) == 38232744);
static_assert(offsetof(fichier_suivi, parametres) == 40649256);
static_assert(offsetof(fichier_suivi, rotations) == 40650260);
static_assert(offsetof(fichier_suivi, compteurs_savoirs) == 40735040);
static_assert(offsetof(fichier_suivi, reserve_textes) == 41281040);
static_assert(offsetof(fichier_suivi, reserve_entiers) == 41283600);
static_assert(offsetof(fichier_suivi, reserve_octets) == 41283640);

// Limits that follow from the layout.
constexpr int NB_CLASSES = 3;
constexpr int NB_ELEVES = 30;
constexpr int NB_SEMESTRES = 6;
constexpr int NB_TP = 28;
constexpr int NB_TACHES = 50;
constexpr int NB_COMPETENCES_MAX = 80;
constexpr int NB_SLOTS = 56;
constexpr int NB_ROTATIONS = 5;
constexpr int NB_SEANCES = 8;
constexpr int NB_BINOMES = 8;  // pairs of one group in a rotation (rotation::binomes)
static_assert(sizeof(rotation::binomes) == NB_BINOMES * 2 * sizeof(chaine<50>));
constexpr int NB_SAVOIRS_TALLY = 350;
constexpr int NB_CODES = 1000;  // code numbers index working tables 1..1000
constexpr qint64 TAILLE_FICHIER_SUIVI = sizeof(fichier_suivi);
constexpr qint64 TAILLE_ELEVE = sizeof(enregistrement_eleve);

// The record instances, allocated once and living for the whole run. Each has
// pages of its own that the system hands out zero-filled as they are first used.
extern fichier_suivi& suivi;
extern fichier_suivi& suivi_sauvegarde;
extern fichier_suivi& suivi_import;
extern enregistrement_TP TP_echange;

// A record read aside before it replaces one of the three: zero-filled pages of
// its own, released when the object goes.
class record_provisoire {
public:
    record_provisoire();
    ~record_provisoire();
    record_provisoire(const record_provisoire&) = delete;
    record_provisoire& operator=(const record_provisoire&) = delete;
    bool valide() const { return zone_ != nullptr; }
    char* octets() { return static_cast<char*>(zone_); }
    // Makes `cible` hold these bytes: the pages are moved into place when the
    // target is one of the three records, and copied otherwise. The provisional
    // record is empty afterwards.
    void installer(fichier_suivi& cible);

private:
    void* zone_ = nullptr;
};

// Selection globals.
extern int classe_courante;
extern int semestre_courant;
extern int groupe_courant;
extern int rotation_courante;
extern int semestre_rotation;
extern int rotation_editee;
extern int TP_edite;

// State of the open tracking file and of the program.
extern bool suivi_modifie;
extern QString nom_fichier;          // "sans nom" until a file is opened
extern QString nom_fichier_affiche;  // " - " + name with extension; empty = no file open
extern QString chemin_fichier;
extern QString dossier_programme;    // the program's folder, ending with '/'

// The resets.
void initialiser_enregistrement(fichier_suivi& f);
void initialiser_suivi();
void initialiser_suivi_import();
void effacer_resultat(resultat_TP& r);
void effacer_TP(int i);
void effacer_TP(enregistrement_TP& tp);
void effacer_eleve(int c, int i);
void effacer_eleve(enregistrement_eleve& e);
void effacer_classe(int c, bool avec_compteurs);
void effacer_rotation(int s, int r);

// Semester helpers: the other semester of the same year, and the class year of a semester.
int semestre_associe(int s);
int classe_du_semestre(int s);

// The competence list in use (liste_competences.txt, loaded at start-up): line i
// (1-based) is competence i, the index of every per-competence array.
extern QStringList memo_competences;
extern int nombre_competences;
extern QString prefixe_competence;  // text of the first competence code before its first digit
extern bool affichage_code_court;   // competences numbered from 0: codes shown as "C" + text after "-"

struct groupe_competences {
    int premier;
    int dernier;
};
extern tab1<groupe_competences, 10> groupes_competences;  // unused entry: {-10, -10}

// Grading style and its five band colours ($00BBGGRR), and the diploma title.
extern QString mode_notation;  // "100" classic marks, "010" letters, "001" colour bands; empty when unknown
extern tab1<std::uint32_t, 5> couleurs_tranches;
extern QString titre_application;
