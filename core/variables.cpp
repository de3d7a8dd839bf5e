/*
 * Allocates the three tracking records once, each in page-rounded, zero-filled memory of its own,
 * and provides the resets that return a record, or part of one, to its empty values. The records
 * table keeps their addresses. On Linux this lets record_provisoire::installer move a freshly read
 * zone onto one of them with mremap instead of copying it; elsewhere the bytes are copied and the
 * zone is freed. The int overloads act on suivi through the selection globals.
 */
#include "core/variables.h"

#include <QtGlobal>

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The size of a record's zone: whole pages.
std::size_t taille_zone()
{
#ifdef Q_OS_LINUX
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages. With 4096-byte pages, the 41,283,696-byte record needs 10,079.03
    // pages, so the zone is 10,080 pages, or 41,287,680 bytes.
    return (sizeof(fichier_suivi) + page - 1) / page * page;
#else
    return sizeof(fichier_suivi);
#endif
}

// Zero-filled pages of their own: the system gives them zeroed when they are
// first touched, so nothing is cleared at start-up.
void* nouvelle_zone()
{
#ifdef Q_OS_LINUX
    void* zone = mmap(nullptr, taille_zone(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A failed mapping gives nullptr. nouveau_record turns that into a fatal error, and
    // record_provisoire reports it through valide().
    if (zone == MAP_FAILED)
        return nullptr;
    // A record is read or reset whole: large pages make that a few dozen page
    // faults instead of ten thousand.
    madvise(zone, taille_zone(), MADV_HUGEPAGE);
    return zone;
#else
    return ::operator new(taille_zone());  // zeroed by the caller
#endif
}

void liberer_zone(void* zone)
{
#ifdef Q_OS_LINUX
    munmap(zone, taille_zone());
#else
    ::operator delete(zone);
#endif
}

// Addresses of the three records, filled by nouveau_record. Being constant-initialized to null,
// the table is ready before the dynamic initializers of suivi and its siblings run.
void* records[3] = {};

// The three records live until the program ends.
fichier_suivi* nouveau_record(int i)
{
    void* zone = nouvelle_zone();
    if (!zone)
        qFatal("Mémoire insuffisante pour le fichier de suivi");
#ifndef Q_OS_LINUX
    // Only the Linux pages arrive zeroed; memory from operator new is cleared here so every record
    // starts all zero.
    std::memset(zone, 0, sizeof(fichier_suivi));
#endif
    records[i] = zone;
    return static_cast<fichier_suivi*>(zone);
}

}  // namespace

record_provisoire::record_provisoire() : zone_(nouvelle_zone())
{
#ifndef Q_OS_LINUX
    if (zone_)
        std::memset(zone_, 0, sizeof(fichier_suivi));
#endif
}

record_provisoire::~record_provisoire()
{
    if (zone_)
        liberer_zone(zone_);
}

void record_provisoire::installer(fichier_suivi& cible)
{
    if (!zone_)
        return;
#ifdef Q_OS_LINUX
    void* adresse = &cible;
    // Only the three record addresses are moved onto. Any other target, or a failed mremap, falls
    // through to the copy below.
    if (adresse == records[0] || adresse == records[1] || adresse == records[2]) {
        // The read pages take the record's place at the same address; the
        // record's old pages are released.
        if (mremap(zone_, taille_zone(), taille_zone(), MREMAP_MAYMOVE | MREMAP_FIXED, adresse) != MAP_FAILED) {
            // The pages now belong to the target; clearing zone_ keeps the destructor from
            // unmapping them.
            zone_ = nullptr;
            return;
        }
    }
#endif
    // Copies the record's size, not the page-rounded zone, then frees the zone so valide() becomes
    // false.
    std::memcpy(static_cast<void*>(&cible), zone_, sizeof(fichier_suivi));
    liberer_zone(zone_);
    zone_ = nullptr;
}

// Created in this order, so records[0], [1] and [2] hold suivi, suivi_sauvegarde and suivi_import.
fichier_suivi& suivi = *nouveau_record(0);
fichier_suivi& suivi_sauvegarde = *nouveau_record(1);
fichier_suivi& suivi_import = *nouveau_record(2);
enregistrement_TP TP_echange{};

// Each selection starts at 1, the first valid tab1 index; an index of 0 would end the program
// through indice_hors_limites.
int classe_courante = 1;
int semestre_courant = 1;
int groupe_courant = 1;
int rotation_courante = 1;
int semestre_rotation = 1;
int rotation_editee = 1;
int TP_edite = 1;

bool suivi_modifie = false;
QString nom_fichier = QStringLiteral("sans nom");
QString nom_fichier_affiche;
QString chemin_fichier;
QString dossier_programme;

void indice_hors_limites(int indice, int premier, int dernier)
{
    qFatal("Indice %d hors des limites %d..%d", indice, premier, dernier);
}

void effacer_resultat(resultat_TP& r)
{
    r.note_TP = NOTE_AUCUNE;
    r.moyenne_competences = NOTE_AUCUNE;
    r.titre_TP.vider();
    for (note_ligne& l : r.lignes) {
        l.repere.vider();
        l.note.vider();
    }
    for (f64& n : r.notes_competences)
        n = NOTE_AUCUNE;
}

// numero and pour_epreuve keep their values here; only initialiser_enregistrement sets them to 0.
void effacer_TP(enregistrement_TP& tp)
{
    tp.ratio.vider();
    tp.reserve_chaine.vider();
    tp.titre.vider();
    for (tache_TP& t : tp.taches) {
        t.competence = -1;
        t.repere.vider();
        t.bareme.vider();
        t.remarques.vider();
    }
    for (f64& p : tp.poids_competences)
        p = NOTE_AUCUNE;
    for (auto& s : tp.savoirs)
        s.vider();
    for (auto& a : tp.activites)
        a.vider();
}

void effacer_TP(int i)
{
    // i is a TP slot 1..28 of the current semester's table.
    effacer_TP(suivi.TP_semestre[semestre_courant][i]);
}

void effacer_eleve(enregistrement_eleve& e)
{
    e.nom.vider();
    for (auto& semestre : e.resultats)
        for (resultat_TP& r : semestre)
            effacer_resultat(r);
}

namespace {

void effacer_rotation(rotation& r)
{
    r.nom.vider();
    for (seance_rotation& s : r.seances) {
        s.titre_TP.vider();
        s.date.vider();
    }
    for (auto& binome : r.binomes)
        for (auto& membre : binome)
            membre.vider();
}

// Clears both group tallies of class c, 350 entries each.
void effacer_compteurs(fichier_suivi& f, int c)
{
    for (auto& groupe : f.compteurs_savoirs[c])
        for (compteur_savoir& k : groupe) {
            k.texte.vider();
            k.nombre = 0;
        }
}

}  // namespace

// Padding members are not touched. Every unset threshold, the default ratio and the reserve
// integers become -1, and the reserve bytes become 0.
void initialiser_enregistrement(fichier_suivi& f)
{
    f.donnees_importees = 0;
    f.annee_scolaire.vider();
    for (auto& classe : f.eleves)
        for (enregistrement_eleve& e : classe)
            effacer_eleve(e);
    for (int c = 1; c <= NB_CLASSES; ++c)
        effacer_compteurs(f, c);
    for (auto& semestre : f.TP_semestre)
        for (enregistrement_TP& tp : semestre) {
            effacer_TP(tp);
            tp.numero = 0;
            tp.pour_epreuve = 0;
        }
    for (auto& semestre : f.rotations)
        for (auto& groupe : semestre)
            for (rotation& r : groupe)
                effacer_rotation(r);
    f.parametres.competences_EP22.vider();
    f.parametres.ratio_defaut = -1;
    for (auto& g : f.parametres.nom_groupe)
        g.vider();
    for (i32& v : f.parametres.seuils.moyenne_mini)
        v = -1;
    for (i32& v : f.parametres.seuils.nb_validations)
        v = -1;
    for (i32& v : f.parametres.seuils.note_validation)
        v = -1;
    for (auto& t : f.reserve_textes)
        t.vider();
    for (i32& v : f.reserve_entiers)
        v = -1;
    for (u8& o : f.reserve_octets)
        o = 0;
}

void initialiser_suivi()
{
    initialiser_enregistrement(suivi);
}

void initialiser_suivi_import()
{
    initialiser_enregistrement(suivi_import);
}

void effacer_eleve(int c, int i)
{
    effacer_eleve(suivi.eleves[c][i]);
}

void effacer_classe(int c, bool avec_compteurs)
{
    for (enregistrement_eleve& e : suivi.eleves[c])
        effacer_eleve(e);
    if (avec_compteurs)
        effacer_compteurs(suivi, c);
}

void effacer_rotation(int s, int r)
{
    // Clears rotation r of semester s in both groups 1 and 2.
    for (int g = 1; g <= 2; ++g)
        effacer_rotation(suivi.rotations[s][g][r]);
}

int semestre_associe(int s)
{
    // Pairs 1 with 2, 3 with 4, and 5 with 6: semestre_associe(3) is 4 and semestre_associe(4) is
    // 3.
    return (s % 2 == 1) ? s + 1 : s - 1;
}

int classe_du_semestre(int s)
{
    // Semesters 1-2 give class 1, 3-4 give class 2 and 5-6 give class 3; for example (5 + 1) / 2 =
    // 3.
    return (s + 1) / 2;
}

QStringList memo_competences;
int nombre_competences = 0;
QString prefixe_competence;
bool affichage_code_court = false;
// All ten groups start unused.
tab1<groupe_competences, 10> groupes_competences = {{{-10, -10}, {-10, -10}, {-10, -10}, {-10, -10}, {-10, -10},
                                                     {-10, -10}, {-10, -10}, {-10, -10}, {-10, -10}, {-10, -10}}};
QString mode_notation;
// Green to red until notation.txt says otherwise.
tab1<std::uint32_t, 5> couleurs_tranches = {{0x00B000, 0x40E080, 0x00D7FF, 0x0080FF, 0x0000E0}};
QString titre_application;
