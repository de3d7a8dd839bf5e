/*
 * Manages the TP slots of suivi's semesters and the .TPC file format. Adding and importing use the
 * first empty slot, inserting shifts slots down to that empty slot, and deleting or withdrawing
 * shifts later slots up and clears the old last one. The editor calls copier_vers_TP_echange on
 * opening and restaurer_depuis_TP_echange on cancel; both share the global TP_echange. A TP file
 * holds the first TAILLE_TPC raw bytes of the record. decoder_TPC clamps each length byte to its
 * string's capacity before a read record can reach suivi.
 */
#include "core/tp/operations_TP.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

bool nouveau_TP = false;
bool modification_TP = false;
bool TP_copie = false;

namespace {

bool semestre_valide(int s) { return s >= 1 && s <= NB_SEMESTRES; }

// A slot ready for a new TP: cleared, and not flagged for an exam (clearing a
// slot keeps its exam flag and name).
void preparer_nouveau_TP(enregistrement_TP& tp)
{
    // effacer_TP leaves the exam flag and name in place, so these two lines reset them.
    effacer_TP(tp);
    tp.pour_epreuve = 0;
    tp.epreuve.vider();
}

template <int N>
void borner(chaine<N>& c, int maximum = N)
{
    // longueur is a single byte. Anything above the capacity, or the given maximum, is cut to it.
    if (c.longueur > maximum)
        c.longueur = std::uint8_t(maximum);
}

QString nom_seul(const QString& chemin) { return QFileInfo(chemin).fileName(); }

}  // namespace

QString message_TP_maximum()
{
    return QStringLiteral("Nombre maximal de TP(s) atteint !!...");
}

int nombre_TP(const fichier_suivi& f, int s)
{
    if (!semestre_valide(s))
        return 0;
    int n = 0;
    for (const enregistrement_TP& tp : f.TP_semestre[s])
        if (!tp.titre.vide())
            ++n;
    return n;
}

int nombre_TP(int s)
{
    return nombre_TP(suivi, s);
}

bool titre_TP_existe(int s, const QString& titre)
{
    if (!semestre_valide(s))
        return false;
    for (const enregistrement_TP& tp : suivi.TP_semestre[s])
        if (!tp.titre.vide() && tp.titre.texte() == titre)
            return true;
    return false;
}

int emplacement_TP_libre(int s, int depuis)
{
    if (!semestre_valide(s))
        return 0;
    // A depuis below 1 starts at slot 1, since 0 is the "none" answer.
    for (int k = std::max(depuis, 1); k <= NB_TP; ++k)
        if (suivi.TP_semestre[s][k].titre.vide())
            return k;
    return 0;
}

int ajouter_TP(int s)
{
    const int libre = emplacement_TP_libre(s);
    if (libre == 0)
        return 0;
    preparer_nouveau_TP(suivi.TP_semestre[s][libre]);
    return libre;
}

int inserer_TP(int s, int r)
{
    // Inserting is allowed only before a used slot. An empty or out-of-range r is refused.
    if (!semestre_valide(s) || r < 1 || r > NB_TP || suivi.TP_semestre[s][r].titre.vide())
        return 0;
    const int libre = emplacement_TP_libre(s, r);
    if (libre == 0)
        return 0;
    auto& tps = suivi.TP_semestre[s];
    // Copies run from the free slot backwards, so each source is read before it is overwritten.
    // For example, r = 3 and libre = 6 give 6←5, 5←4, 4←3, and then slot 3 is cleared.
    for (int k = libre; k >= r + 1; --k)
        tps[k] = tps[k - 1];
    preparer_nouveau_TP(tps[r]);
    return r;
}

bool supprimer_TP(int s, int r)
{
    // n is the number of titled slots, and r must lie in 1..n.
    const int n = nombre_TP(s);
    if (!semestre_valide(s) || r < 1 || r > n)
        return false;
    auto& tps = suivi.TP_semestre[s];
    // The title is saved before clearing so the rotation sessions carrying it can be emptied
    // afterwards.
    const QString titre = tps[r].titre.texte();
    effacer_TP(tps[r]);
    for (int k = r; k < n; ++k)
        tps[k] = tps[k + 1];
    // After the shift, slot n duplicates slot n - 1, so it is cleared.
    effacer_TP(tps[n]);

    // An empty title is skipped so that sessions without a TP are not matched.
    if (!titre.isEmpty())
        for (auto& groupe : suivi.rotations[s])
            for (rotation& rot : groupe)
                for (seance_rotation& seance : rot.seances)
                    if (seance.titre_TP.texte() == titre)
                        seance.titre_TP.vider();
    return true;
}

void retirer_TP(int s, int slot)
{
    if (!semestre_valide(s) || slot < 1 || slot > NB_TP)
        return;
    auto& tps = suivi.TP_semestre[s];
    int dernier = slot;
    // Finds the end of the run of used slots after slot. For example, with slot 4 and slots 5 and
    // 6 used, the result is 4←5, 5←6, and slot 6 is cleared.
    while (dernier < NB_TP && !tps[dernier + 1].titre.vide())
        ++dernier;
    for (int k = slot; k < dernier; ++k)
        tps[k] = tps[k + 1];
    effacer_TP(tps[dernier]);
}

void copier_vers_TP_echange(int s, int slot)
{
    if (semestre_valide(s) && slot >= 1 && slot <= NB_TP)
        TP_echange = suivi.TP_semestre[s][slot];
}

void restaurer_depuis_TP_echange(int s, int slot)
{
    if (semestre_valide(s) && slot >= 1 && slot <= NB_TP)
        suivi.TP_semestre[s][slot] = TP_echange;
}

QByteArray encoder_TPC(const enregistrement_TP& tp)
{
    // Takes the record's bytes as laid out in memory, up to 7 bytes past the start of epreuve
    // according to the static_assert.
    return QByteArray(reinterpret_cast<const char*>(&tp), TAILLE_TPC);
}

bool decoder_TPC(const QByteArray& octets, enregistrement_TP& cible, QString* erreur)
{
    if (octets.size() != TAILLE_TPC) {
        if (erreur)
            *erreur = QStringLiteral("Ce fichier n'est pas un fichier de TP valide : sa taille est de %1 octets au lieu de %2.")
                          .arg(octets.size())
                          .arg(TAILLE_TPC);
        return false;
    }
    enregistrement_TP tp;
    std::memset(&tp, 0, sizeof tp);  // the bytes the file does not hold stay 0
    std::memcpy(&tp, octets.constData(), size_t(TAILLE_TPC));

    // Each length byte is clamped so a damaged file cannot claim more characters than its buffer
    // holds.
    borner(tp.ratio);
    borner(tp.reserve_chaine);
    borner(tp.titre);
    for (tache_TP& t : tp.taches) {
        borner(t.repere);
        borner(t.bareme);
        borner(t.remarques);
    }
    for (auto& s : tp.savoirs)
        borner(s);
    for (auto& a : tp.activites)
        borner(a);
    // The file holds only LONGUEUR_EPREUVE_TPC characters of the exam name, so the length is
    // capped there rather than at the buffer size.
    borner(tp.epreuve, LONGUEUR_EPREUVE_TPC);

    const QString titre = tp.titre.texte().trimmed();
    if (titre.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Ce fichier de TP ne contient pas d'intitulé de TP : rien n'est importé.");
        return false;
    }
    // Stores the trimmed title only when trimming changed something.
    if (titre != tp.titre.texte())
        tp.titre = titre;
    // cible is written only here, after every check has passed.
    cible = tp;
    return true;
}

bool ecrire_fichier_TPC(const QString& chemin, const enregistrement_TP& tp, QString* erreur)
{
    QSaveFile f(chemin);
    const QByteArray octets = encoder_TPC(tp);
    // QSaveFile writes aside and replaces the file only on commit. A short write or a failed
    // commit is reported with the device's error text.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être enregistré : %2").arg(nom_seul(chemin), f.errorString());
        return false;
    }
    return true;
}

bool lire_fichier_TPC(const QString& chemin, enregistrement_TP& cible, QString* erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être ouvert : %2").arg(nom_seul(chemin), f.errorString());
        return false;
    }
    // One byte more than a record, so a longer file is seen as such.
    const QByteArray octets = f.read(TAILLE_TPC + 1);
    // A short read without a device error is left to decoder_TPC, which refuses it by size.
    if (octets.size() < TAILLE_TPC + 1 && f.error() != QFileDevice::NoError) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être lu : %2").arg(nom_seul(chemin), f.errorString());
        return false;
    }
    QString raison;
    if (!decoder_TPC(octets, cible, &raison)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas été importé. %2").arg(nom_seul(chemin), raison);
        return false;
    }
    return true;
}

int importer_TP_semestre(int s, const enregistrement_TP& tp, QString* message)
{
    if (!semestre_valide(s))
        return 0;
    // The exact-title check comes before the free-slot check, so a duplicate is reported even when
    // the semester is full.
    if (titre_TP_existe(s, tp.titre.texte())) {
        if (message)
            *message = QStringLiteral("Importation impossible, un TP dans ce semestre porte déjà le même nom !");
        return 0;
    }
    const int libre = emplacement_TP_libre(s);
    if (libre == 0) {
        if (message)
            *message = message_TP_maximum();
        return 0;
    }
    // The whole record is copied, exam flag included, unlike ajouter_TP, which resets it.
    suivi.TP_semestre[s][libre] = tp;
    return libre;
}
