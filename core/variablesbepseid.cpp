/*
 * Holds the current sheet and the handed-over activity types, reads and writes sheet records as
 * raw 32,770-byte images, and converts between a record and the page's plain content. copier_fiche
 * and contenu_depuis_fiche both walk the eight blocks through bloc(). lignes_enregistrees limits
 * how many lines a save writes, while reading back takes the non-empty lines of all fifteen.
 * associer_savoirs_fiche feeds a sheet's knowledge lines into a tracking record's tallies and
 * marks the file as modified.
 */
#include "core/variablesbepseid.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/echelles.h"

enregistrement_fiche fiche_courante{};
QStringList types_activites_fiche;
int index_type_activite_precedent = 0;

QStringList types_activites_depart()
{
    return {QStringLiteral("Travaux pratiques"), QStringLiteral("Travaux dirigés"), QStringLiteral("Cours"),
            QStringLiteral("Préparation"),       QStringLiteral("Installation"),    QStringLiteral("Maintenance"),
            QStringLiteral("Organisation"),      QStringLiteral("Habilitation électrique")};
}

QStringList types_activites_proposes()
{
    QStringList types;
    for (const QString& t : types_activites_fiche)
        if (!t.isEmpty())
            types << t;
    // Empty entries are dropped; when none remain, the eight starting types are offered instead.
    return types.isEmpty() ? types_activites_depart() : types;
}

void vider_fiche(enregistrement_fiche& f)
{
    for (chaine<255>* c : {&f.repere, &f.niveau, &f.champ_professionnel, &f.type_activite, &f.systeme, &f.lieu,
                           &f.temps_prevu, &f.centre_interet})
        c->vider();
    for (int b = 0; b < NB_BLOCS_FICHE; ++b)
        for (chaine<255>& ligne : bloc(f, bloc_fiche(b)))
            ligne.vider();
}

void vider_fiche()
{
    vider_fiche(fiche_courante);
}

bool lire_fichier_fiche(const QString& chemin, enregistrement_fiche& cible, QString* erreur)
{
    const QString nom = QFileInfo(chemin).fileName();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 ne peut pas être ouvert.").arg(nom);
        return false;
    }
    // The size is checked before reading. Asking for one byte more then catches a file that
    // changed size in between: a longer file reads 32,771 bytes and is refused.
    if (f.size() != TAILLE_FICHE) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'est pas une fiche valide (taille incorrecte).").arg(nom);
        return false;
    }
    const QByteArray octets = f.read(TAILLE_FICHE + 1);
    if (octets.size() != TAILLE_FICHE) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être lu en entier.").arg(nom);
        return false;
    }
    // The target is overwritten only here, after every check has passed.
    std::memcpy(static_cast<void*>(&cible), octets.constData(), size_t(TAILLE_FICHE));
    return true;
}

bool ecrire_fichier_fiche(const QString& chemin, const enregistrement_fiche& f, QString* erreur)
{
    QSaveFile sortie(chemin);
    // QSaveFile writes to a temporary file and replaces the target only on commit; cancelWriting
    // drops the temporary file after any failure.
    if (!sortie.open(QIODevice::WriteOnly)
        || sortie.write(reinterpret_cast<const char*>(&f), TAILLE_FICHE) != TAILLE_FICHE || !sortie.commit()) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'a pas pu être enregistré.").arg(QFileInfo(chemin).fileName());
        sortie.cancelWriting();
        return false;
    }
    return true;
}

int lignes_enregistrees(bloc_fiche b)
{
    // prerequis, en_ayant, on_demande and evaluation save 7 lines; criteres_evaluation, taches,
    // savoirs and competences save 11.
    switch (b) {
    case PREREQUIS:
    case EN_AYANT:
    case ON_DEMANDE:
    case EVALUATION:
        return 7;
    default:
        return 11;
    }
}

tab1<chaine<255>, 15>& bloc(enregistrement_fiche& f, bloc_fiche b)
{
    // Delegates to the const overload; the const_cast only removes the const added for that call,
    // since f is modifiable here.
    return const_cast<tab1<chaine<255>, 15>&>(bloc(static_cast<const enregistrement_fiche&>(f), b));
}

const tab1<chaine<255>, 15>& bloc(const enregistrement_fiche& f, bloc_fiche b)
{
    switch (b) {
    case PREREQUIS:
        return f.prerequis;
    case EN_AYANT:
        return f.en_ayant;
    case ON_DEMANDE:
        return f.on_demande;
    case CRITERES_EVALUATION:
        return f.criteres_evaluation;
    case EVALUATION:
        return f.evaluation;
    case TACHES:
        return f.taches;
    case SAVOIRS:
        return f.savoirs;
    case COMPETENCES:
        break;
    }
    // COMPETENCES and any value outside the enum both give the competences block.
    return f.competences;
}

u8 octet_index(int position)
{
    // Keeps the low byte: 3 gives 3, 300 gives 44, and -1 gives 255.
    return position < 0 ? u8(255) : u8(position & 0xFF);
}

void copier_fiche(const contenu_fiche& c, enregistrement_fiche& f)
{
    f.repere = c.repere;
    f.niveau = c.niveau;
    f.champ_professionnel = c.champ_professionnel;
    f.index_champ_professionnel = octet_index(c.index_champ_professionnel);
    f.type_activite = c.type_activite;
    f.index_type_activite = octet_index(c.index_type_activite);
    f.systeme = c.systeme;
    f.lieu = c.lieu;
    f.temps_prevu = c.temps_prevu;
    f.centre_interet = c.centre_interet;
    for (int b = 0; b < NB_BLOCS_FICHE; ++b) {
        const QStringList& lignes = c.blocs[b];
        auto& cible = bloc(f, bloc_fiche(b));
        for (int i = 1; i <= lignes_enregistrees(bloc_fiche(b)); ++i)
            cible[i] = i <= lignes.size() ? lignes[i - 1] : QString();
    }
}

int position_niveau(const QString& niveau)
{
    const QStringList niveaux = {QStringLiteral("Seconde"), QStringLiteral("Première"), QStringLiteral("Terminale")};
    // Exact, case-sensitive match through indexOf.
    return int(niveaux.indexOf(niveau));
}

contenu_fiche contenu_depuis_fiche(const enregistrement_fiche& f)
{
    contenu_fiche c;
    c.repere = f.repere;
    c.niveau = f.niveau;
    c.champ_professionnel = f.champ_professionnel;
    // The index bytes widen to int unchanged, in the range 0..255.
    c.index_champ_professionnel = f.index_champ_professionnel;
    c.type_activite = f.type_activite;
    c.index_type_activite = f.index_type_activite;
    c.systeme = f.systeme;
    c.lieu = f.lieu;
    c.temps_prevu = f.temps_prevu;
    c.centre_interet = f.centre_interet;
    for (int b = 0; b < NB_BLOCS_FICHE; ++b)
        for (const chaine<255>& ligne : bloc(f, bloc_fiche(b)))
            if (!ligne.vide())
                c.blocs[b] << ligne.texte();
    return c;
}

int associer_savoirs_fiche(fichier_suivi& f, const QStringList& savoirs, int classe, int position_groupe)
{
    // A class outside 1..3 returns 0 and changes nothing.
    if (classe < 1 || classe > NB_CLASSES)
        return 0;
    QList<int> groupes;
    // Position 0 gives group 1, 1 gives group 2 and 2 gives both; any other value leaves the list
    // empty, so nothing is counted.
    if (position_groupe == 0 || position_groupe == 2)
        groupes << 1;
    if (position_groupe == 1 || position_groupe == 2)
        groupes << 2;
    int comptes = 0;
    for (const QString& ligne : savoirs) {
        if (ligne.isEmpty())
            continue;
        // Each accepted line counts once per group: with position 2, three lines accepted in both
        // groups return 6.
        for (int g : groupes)
            if (ajouter_savoir(f, classe, g, ligne))
                ++comptes;
    }
    if (comptes > 0)
        suivi_modifie = true;
    return comptes;
}

QStringList groupes_fiche(const fichier_suivi& f)
{
    const QString g1 = f.parametres.nom_groupe[1].texte();
    const QString g2 = f.parametres.nom_groupe[2].texte();
    // With group names "A" and empty, the combo reads "A", "2", "TC".
    return {g1.isEmpty() ? QStringLiteral("1") : g1, g2.isEmpty() ? QStringLiteral("2") : g2, QStringLiteral("TC")};
}
