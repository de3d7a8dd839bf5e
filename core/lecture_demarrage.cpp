/*
 * Reads the Template files under dossier_programme and fills the global startup settings. Each
 * file is decoded as CP1252 and split into lines, and each file is handled on its own, so a
 * missing one only skips its settings. Values that do not convert keep their defaults and add a
 * French message to the returned list.
 */
#include "core/lecture_demarrage.h"

#include <QFile>

#include "core/codes_competences.h"
#include "core/cp1252.h"
#include "core/nombres.h"
#include "core/variables.h"

namespace {

// False only when the file cannot be opened. CRLF and lone CR become LF, and one final newline is
// dropped: "a\r\nb\r\n" gives "a", "b", and an empty file gives no lines rather than one empty
// line.
bool lire_lignes(const QString& nom, QStringList* lignes)
{
    QFile f(dossier_programme + QStringLiteral("Template/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString texte = decoder_cp1252(f.readAll());
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    if (texte.endsWith(u'\n'))
        texte.chop(1);
    *lignes = texte.isEmpty() ? QStringList() : texte.split(u'\n');
    return true;
}

QString message_ligne(const QString& nom, int ligne)
{
    return QStringLiteral("Le fichier Template/%1 contient une valeur non numérique à la ligne %2 : "
                          "la valeur par défaut est gardée.")
        .arg(nom)
        .arg(ligne);
}

}  // namespace

QStringList charger_template_demarrage(reglages_demarrage& r)
{
    QStringList messages;
    QStringList lignes;

    // Reset before reading, so a missing competence file leaves an empty list and a count of 0.
    prefixe_competence.clear();
    affichage_code_court = false;
    nombre_competences = 0;
    memo_competences.clear();
    if (lire_lignes(QStringLiteral("liste_competences.txt"), &lignes)) {
        if (lignes.size() > NB_COMPETENCES_MAX) {
            messages << QStringLiteral("La liste des compétences compte plus de %1 lignes : seules les %1 premières "
                                       "sont utilisées.")
                            .arg(NB_COMPETENCES_MAX);
            lignes = lignes.mid(0, NB_COMPETENCES_MAX);
        }
        memo_competences = lignes;
        if (!lignes.isEmpty()) {
            // The prefix is the first p-1 characters, and the short-code flag tests the character
            // at index p-1. If p is 2 for "C01", the prefix is "C" and the flag is set.
            const int p = position_premier_chiffre(lignes.first());
            if (p > 0) {
                prefixe_competence = lignes.first().left(p - 1);
                affichage_code_court = lignes.first().at(p - 1) == u'0';
            }
        }
    }

    titre_application.clear();
    if (lire_lignes(QStringLiteral("titre.txt"), &lignes) && !lignes.isEmpty())
        titre_application = (QStringLiteral("Bac Pro ") + lignes.first()).left(255);

    if (lire_lignes(QStringLiteral("taille_titre.txt"), &lignes) && !lignes.isEmpty()) {
        int taille = 0;
        if (lire_entier(lignes.first(), &taille) && taille > 0)
            r.taille_titre = taille;
        else
            messages << message_ligne(QStringLiteral("taille_titre.txt"), 1);
    }

    mode_notation.clear();
    if (lire_lignes(QStringLiteral("notation.txt"), &lignes)) {
        const QString premiere = lignes.value(0);
        const char* modes[3] = {"100", "010", "001"};
        // The last '1' among the first three characters wins: "011" gives "001", and no '1' leaves
        // the mode empty.
        for (int i = 0; i < 3 && i < premiere.size(); ++i)
            if (premiere.at(i) == u'1')
                mode_notation = QString::fromLatin1(modes[i]);
        for (int k = 1; k <= 5 && k < lignes.size(); ++k) {
            int couleur = 0;
            if (lire_entier(lignes.at(k), &couleur))
                couleurs_tranches[k] = std::uint32_t(couleur);
            else
                messages << message_ligne(QStringLiteral("notation.txt"), k + 1);
        }
    }

    // Counted last, from the list after truncation.
    nombre_competences = int(memo_competences.size());
    return messages;
}

QStringList lire_liste_epreuves_menu()
{
    QStringList lignes;
    if (!lire_lignes(QStringLiteral("liste_epreuves.txt"), &lignes))
        return {};
    // Empty when the file is missing, otherwise at most its first 10 lines.
    return lignes.mid(0, 10);
}
