/*
 * Reads competence codes out of list lines of the form "code text" and turns them into numbers,
 * list positions, groups and colours. A code is the text before the first space, and its number
 * joins every digit in it. index_competence reads a table built lazily from memo_competences and
 * rebuilt after that list changes. calculer_groupes_competences fills the shared
 * groupes_competences table, which couleur_groupe then reads to colour a position.
 */
#include "core/codes_competences.h"

#include "core/variables.h"

#include <vector>

QString code_ligne(const QString& ligne)
{
    // With no space, the whole line is the code: "C1 Analyser" gives "C1", and "C1" alone gives
    // "C1".
    const qsizetype p = ligne.indexOf(u' ');
    return p < 0 ? ligne : ligne.left(p);
}

QString texte_apres_code(const QString& ligne)
{
    const qsizetype p = ligne.indexOf(u' ');
    return p < 0 ? QString() : ligne.mid(p + 1);
}

QString texte_apres_tiret(const QString& texte)
{
    const qsizetype p = texte.indexOf(u'-');
    return p < 0 ? texte : texte.mid(p + 1);
}

// Returns a 1-based position: "C12" gives 2, and a text without digits gives 0.
int position_premier_chiffre(const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (texte[i] >= u'0' && texte[i] <= u'9')
            return int(i) + 1;
    return 0;
}

int numero_code(const QString& ligne, bool* ok)
{
    const QString code = code_ligne(ligne);
    qint64 n = 0;
    int chiffres = 0;
    // Non-digits are skipped, so "C2-3" reads as 23. A value above 2147483647 discards every digit
    // and reports no number.
    for (QChar c : code) {
        if (c >= u'0' && c <= u'9') {
            n = n * 10 + (c.unicode() - u'0');
            ++chiffres;
            if (n > 2147483647) {
                chiffres = 0;
                break;
            }
        }
    }
    if (ok)
        *ok = chiffres > 0;
    return chiffres > 0 ? int(n) : -1;
}

QString message_code_invalide(const QString& code)
{
    return QStringLiteral("« %1 » n'est pas un code de compétence valide : il doit contenir un numéro.").arg(code);
}

QString code_competence(int i)
{
    if (i < 1 || i > memo_competences.size())
        return QString();
    return code_ligne(memo_competences.at(i - 1));
}

QString code_competence_affiche(const QString& ligne)
{
    const QString code = code_ligne(ligne);
    // With the short display, a dashed code keeps only its part after the first dash, behind a C:
    // "B2-4" shows as "C4".
    if (affichage_code_court && code.contains(u'-'))
        return QStringLiteral("C") + texte_apres_tiret(code);
    return code;
}

namespace {

// Line of the first competence of each code number 0..NB_CODES, built from the
// list it keeps a shallow copy of: any change of the list detaches it from that
// copy, so the table is rebuilt the first time it is asked after a change.
struct table_codes {
    QStringList liste;
    std::vector<int> lignes;
    bool construite = false;
};

table_codes& table_index()
{
    static table_codes table;
    // The table is rebuilt on first use, and whenever memo_competences no longer shares data with
    // the kept copy.
    if (!table.construite || !table.liste.isSharedWith(memo_competences)) {
        table.liste = memo_competences;
        table.lignes.assign(NB_CODES + 1, 0);
        // Walking from the end lets a lower line overwrite a higher one with the same number, so
        // the first line of each number is kept. Entries stay 0 where no line has that number.
        for (qsizetype i = table.liste.size() - 1; i >= 0; --i) {
            bool ok = false;
            const int n = numero_code(table.liste.at(i), &ok);
            if (ok && n >= 0 && n <= NB_CODES)
                table.lignes[size_t(n)] = int(i) + 1;
        }
        table.construite = true;
    }
    return table;
}

}  // namespace

void indexer_competences()
{
    table_index();
}

int index_competence(int n)
{
    const table_codes& table = table_index();
    // Numbers outside 0..NB_CODES fall back to a scan from the top. This includes the -1 of a code
    // without digits, which that scan rejects because it requires ok.
    if (n >= 0 && n <= NB_CODES)
        return table.lignes[size_t(n)];
    for (qsizetype i = 0; i < table.liste.size(); ++i) {
        bool ok = false;
        if (numero_code(table.liste.at(i), &ok) == n && ok)
            return int(i) + 1;
    }
    return 0;
}

bool calculer_groupes_competences(const QStringList& lignes, bool liste_simple, QString* erreur)
{
    // Every group starts unset at {-10, -10}; poser writes only groups 1..10 and only the non-zero
    // bounds it is given.
    for (groupe_competences& g : groupes_competences)
        g = {-10, -10};
    auto poser = [](int g, int premier, int dernier) {
        if (g < 1 || g > 10)
            return;
        if (premier != 0)
            groupes_competences[g].premier = premier;
        if (dernier != 0)
            groupes_competences[g].dernier = dernier;
    };
    bool correct = true;
    if (lignes.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("La liste des compétences est vide.");
        correct = false;
    } else {
        const QString premier_code = code_ligne(lignes.first());
        // The digit that tells groups apart sits at the first digit of the first code, and that
        // same character position is read in every line.
        const int p = position_premier_chiffre(premier_code);
        if (p == 0) {
            if (erreur)
                *erreur = message_code_invalide(premier_code);
            correct = false;
        } else {
            int courant = premier_code[p - 1].unicode() - u'0';
            poser(1, 1, 0);
            const int nombre = int(lignes.size());
            for (int i = 1; i <= nombre; ++i) {
                const QString& ligne = lignes.at(i - 1);
                if (ligne.size() < p || ligne[p - 1] < u'0' || ligne[p - 1] > u'9') {
                    if (erreur)
                        *erreur = QStringLiteral("Ligne %1 de la liste des compétences : ").arg(i)
                                  + message_code_invalide(code_ligne(ligne));
                    correct = false;
                    break;
                }
                const int d = ligne[p - 1].unicode() - u'0';
                if (d != courant) {
                    poser(courant, 0, i - 1);
                    if (courant < 10)
                        ++courant;
                    poser(courant, i, 0);
                }
                if (i == nombre)
                    poser(courant, 0, i);
            }
        }
    }
    if (liste_simple)
        groupes_competences[1] = {1, 100};
    return correct;
}

std::uint32_t couleur_numero_groupe(int g)
{
    static const std::uint32_t couleurs[10] = {0xC1FFFF, 0x8CC6FF, 0xFFAAAA, 0xC6FF8C, 0x9595FF,
                                               0xD7D7D7, 0x9FFFFF, 0xB7B7B7, 0xACFF59, 0xFFA346};
    return g >= 1 && g <= 10 ? couleurs[g - 1] : 0xFFFFFF;
}

std::uint32_t couleur_groupe(int c, int o)
{
    std::uint32_t resultat = 0xFFFFFF;
    if (c < 0 || c > 255)
        return resultat;
    for (int g = 1; g <= 10; ++g) {
        const int lo = (groupes_competences[g].premier + o) & 0xFF;
        const int hi = (groupes_competences[g].dernier + o) & 0xFF;
        // Bounds are shifted by o and kept to 0..255; where ranges overlap, the highest matching
        // group wins.
        if (lo <= c && c <= hi)
            resultat = couleur_numero_groupe(g);
    }
    return resultat;
}

QStringList supprimer_doublons(const QStringList& items)
{
    QStringList travail = items;
    qsizetype k = travail.size() - 1;
    while (k >= 0) {
        qsizetype premier = -1;
        for (qsizetype j = 0; j < travail.size(); ++j)
            if (QString::compare(travail.at(j), travail.at(k), Qt::CaseInsensitive) == 0) {
                premier = j;
                break;
            }
        // Removes the earliest equal item when it is not the one at k: ["a","B","A"] becomes
        // ["B","A"].
        if (premier != k && premier >= 0) {
            travail.removeAt(premier);
            --k;  // the item at k moved down one place: look at it again
            continue;
        }
        --k;
    }
    return travail;
}
