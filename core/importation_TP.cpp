#include "core/importation_TP.h"

#include <cstring>

#include "core/tp/operations_TP.h"
#include "core/tp/operations_rotations.h"

namespace {

bool semestre_valide(int s)
{
    return s >= 1 && s <= NB_SEMESTRES;
}

const QList<etat_import_TP::titre_source> AUCUN_TITRE;
const QList<etat_import_TP::TP_ajoute> AUCUN_AJOUT;

}  // namespace

QByteArray coder_glisser_import_TP(int semestre, int place)
{
    return coder_glisser(semestre, {place});
}

bool decoder_glisser_import_TP(const QByteArray& donnees, int* semestre, int* place)
{
    int s = 0;
    QList<int> lignes;
    if (!decoder_glisser(donnees, &s, &lignes) || !semestre_valide(s) || lignes.size() != 1 || lignes.first() < 1
        || lignes.first() > NB_TP)
        return false;
    *semestre = s;
    *place = lignes.first();
    return true;
}

QString message_TP_meme_nom()
{
    return QStringLiteral("Un TP porte déjà le même nom...");
}

void etat_import_TP::ouvrir(const fichier_suivi& source, const fichier_suivi& cible)
{
    fermer();
    source_ = &source;
    for (int s = 1; s <= NB_SEMESTRES; ++s)
        for (int j = 1; j <= NB_TP; ++j) {
            const chaine<50>& titre = source.TP_semestre[s][j].titre;
            if (!titre.vide())
                sources_[s].append({titre.texte(), j});
            const chaine<50>& propre = cible.TP_semestre[s][j].titre;
            if (!propre.vide())
                cibles_[s].titres.append(propre.texte());
        }
}

void etat_import_TP::fermer()
{
    source_ = nullptr;
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        sources_[s].clear();
        cibles_[s] = semestre_cible{};
    }
}

const QList<etat_import_TP::titre_source>& etat_import_TP::titres_source(int s) const
{
    return semestre_valide(s) ? sources_[s] : AUCUN_TITRE;
}

QStringList etat_import_TP::titres_cible(int t) const
{
    if (!semestre_valide(t))
        return {};
    QStringList titres = cibles_[t].titres;
    for (const TP_ajoute& a : cibles_[t].ajoutes)
        titres.append(a.titre);
    return titres;
}

int etat_import_TP::nombre_initial(int t) const
{
    return semestre_valide(t) ? int(cibles_[t].titres.size()) : 0;
}

const QList<etat_import_TP::TP_ajoute>& etat_import_TP::ajoutes(int t) const
{
    return semestre_valide(t) ? cibles_[t].ajoutes : AUCUN_AJOUT;
}

bool etat_import_TP::deposer(int t, int s, int j, QString* refus)
{
    if (refus)
        refus->clear();
    if (!semestre_valide(t) || !semestre_valide(s))
        return false;
    const titre_source* trouve = nullptr;
    for (const titre_source& ts : sources_[s])
        if (ts.place == j)
            trouve = &ts;
    if (!trouve)
        return false;
    const QStringList titres = titres_cible(t);
    if (titres.size() >= NB_TP) {
        if (refus)
            *refus = message_TP_maximum();
        return false;
    }
    if (titres.contains(trouve->titre, Qt::CaseSensitive)) {
        if (refus)
            *refus = message_TP_meme_nom();
        return false;
    }
    cibles_[t].ajoutes.append({trouve->titre, s, j});
    return true;
}

bool etat_import_TP::supprimer(int t, int k)
{
    if (!semestre_valide(t))
        return false;
    const int i = k - 1 - nombre_initial(t);
    if (i < 0 || i >= cibles_[t].ajoutes.size())
        return false;
    cibles_[t].ajoutes.removeAt(i);
    return true;
}

int etat_import_TP::valider(fichier_suivi& cible) const
{
    if (!source_)
        return 0;
    int copies = 0;
    for (int t = 1; t <= NB_SEMESTRES; ++t) {
        int place = 1;
        for (const TP_ajoute& a : cibles_[t].ajoutes) {
            while (place <= NB_TP && !cible.TP_semestre[t][place].titre.vide())
                ++place;
            if (place > NB_TP)
                break;  // cannot happen: a drop is refused on a full semester
            std::memcpy(&cible.TP_semestre[t][place], &source_->TP_semestre[a.semestre_source][a.place_source],
                        sizeof(enregistrement_TP));
            ++copies;
        }
    }
    return copies;
}
