/*
 * Reads and writes the text files of the Template folder. Files are decoded into lines from UTF-8
 * with a BOM, from valid UTF-8, or else from CP1252. They are written back as CP1252 with CRLF
 * through QSaveFile. Each named file has thin read and write wrappers. The multi-file saves check
 * every text before writing anything. charger_template_demarrage reads the competence list, the
 * title, the grading and the exam menu into the shared globals and gathers every message for the
 * caller.
 */
#include "core/referentiel/template_fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/codes_competences.h"
#include "core/cp1252.h"
#include "core/nombres.h"
#include "core/variables.h"

namespace {

// The competence list keeps at most this many lines; extra lines are dropped on reading.
constexpr int NB_LIGNES_COMPETENCES_MAX = 80;
// The CCF menu lists at most this many exams.
constexpr int NB_EPREUVES_MENU = 10;

// The French refusal of a character that cannot be written in a line.
QString message_refus(const QString& caractere)
{
    // encoder_lignes reports a line break as the refused character, and it gets its own message
    // here.
    if (caractere == QLatin1String("\r") || caractere == QLatin1String("\n"))
        return QStringLiteral("Une ligne à enregistrer contient un retour à la ligne : elle ne peut pas être "
                              "enregistrée telle quelle.");
    return message_caractere_refuse(caractere);
}

bool ecrire_erreur(QString* erreur, const QString& message)
{
    // A null erreur is allowed. The result is always false, so callers can write return
    // ecrire_erreur(...).
    if (erreur)
        *erreur = message;
    return false;
}

QString nom_affiche(const QString& chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// Valid UTF-8 that holds at least one byte above 0x7F.
bool utf8_non_ascii(const QByteArray& octets)
{
    bool non_ascii = false;
    for (char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80) {
            non_ascii = true;
            break;
        }
    // A pure ASCII file takes the CP1252 path, which decodes ASCII bytes the same way.
    if (!non_ascii)
        return false;
    QStringDecoder decodeur(QStringDecoder::Utf8);
    const QString texte = decodeur.decode(octets);
    // A lone CP1252 accented byte is not valid UTF-8, so a file holding one falls back to CP1252.
    return !decodeur.hasError();
}

QString message_ligne_invalide(const QString& fichier, int ligne, const QString& texte, const QString& attendu)
{
    return QStringLiteral("Le fichier %1 du template, ligne %2 : « %3 » n'est pas %4. La valeur par défaut est gardée.")
        .arg(fichier)
        .arg(ligne)
        .arg(texte, attendu);
}

}  // namespace

// ---------------------------------------------------------------------------
// Paths.

QString dossier_template()
{
    return dossier_programme + QStringLiteral("Template/");
}

QString chemin_template(const QString& nom)
{
    return dossier_template() + nom;
}

QString dossier_resultats_attendus()
{
    return dossier_template() + DOSSIER_RESULTATS_ATTENDUS + u'/';
}

bool fichier_template_existe(const QString& nom)
{
    return QFileInfo(chemin_template(nom)).isFile();
}

bool nom_fichier_simple(const QString& nom)
{
    // Rejects names that could reach outside the folder; any "..", even inside "a..b", is refused.
    if (nom.isEmpty() || nom.contains(u'/') || nom.contains(u'\\') || nom.contains(QStringLiteral("..")))
        return false;
    for (QChar c : nom)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString message_nom_refuse(const QString& nom)
{
    return QStringLiteral("« %1 » ne peut pas servir de nom de fichier : un nom ne doit être ni vide, "
                          "ni contenir « / », « \\ », « .. » ou un caractère de contrôle.")
        .arg(nom);
}

bool chemin_epreuve(const QString& epreuve, int partie, QString* chemin, QString* erreur)
{
    // Parts 1..4 map to the files "<exam>-E1.txt" to "<exam>-E4.txt".
    if (partie < 1 || partie > 4)
        return ecrire_erreur(erreur, QStringLiteral("Partie d'épreuve inconnue : %1.").arg(partie));
    if (!nom_fichier_simple(epreuve))
        return ecrire_erreur(erreur, message_nom_refuse(epreuve));
    if (chemin)
        *chemin = chemin_template(epreuve + QStringLiteral("-E%1.txt").arg(partie));
    return true;
}

bool chemin_resultats_attendus(const QString& code, QString* chemin, QString* erreur)
{
    if (!nom_fichier_simple(code))
        return ecrire_erreur(erreur, message_nom_refuse(code));
    if (chemin)
        *chemin = dossier_resultats_attendus() + code + QStringLiteral(".txt");
    return true;
}

// ---------------------------------------------------------------------------
// Lines.

QStringList decoder_lignes(const QByteArray& octets)
{
    QString texte;
    // A BOM is stripped before decoding; without one, UTF-8 is used only for valid non-ASCII
    // UTF-8.
    if (octets.startsWith("\xEF\xBB\xBF"))
        texte = QString::fromUtf8(octets.mid(3));
    else if (utf8_non_ascii(octets))
        texte = QString::fromUtf8(octets);
    else
        texte = decoder_cp1252(octets);

    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    // CR, LF and CRLF each end one line. "a\r\nb\rc\n" gives "a", "b", "c". "a\n\n" gives "a" and
    // "", so only the last break adds no empty line.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(texte.mid(debut, i - debut));
        if (c == u'\r' && i + 1 < n && texte.at(i + 1) == u'\n')
            ++i;
        debut = i + 1;
    }
    // A last line without a break is kept.
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

std::optional<QByteArray> encoder_lignes(const QStringList& lignes, QString* refuse)
{
    QByteArray octets;
    // Every line, the last included, is followed by CRLF, and an empty list gives no bytes. A
    // refusal returns nullopt before any bytes are kept.
    for (const QString& ligne : lignes) {
        // A line break inside a line would shift every later line of the file.
        for (QChar c : ligne)
            if (c == u'\r' || c == u'\n') {
                if (refuse)
                    *refuse = c;
                return std::nullopt;
            }
        // representable_cp1252 is passed refuse for a character CP1252 cannot hold.
        if (!representable_cp1252(ligne, refuse))
            return std::nullopt;
        octets += encoder_cp1252(ligne);
        octets += "\r\n";
    }
    return octets;
}

QStringList lignes_de_texte(const QString& texte)
{
    // Empty text gives no lines rather than one empty line.
    if (texte.isEmpty())
        return {};
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList lignes = t.split(u'\n');
    // "a\nb\n" splits into "a", "b" and "", and the trailing empty item is dropped.
    if (t.endsWith(u'\n'))
        lignes.removeLast();
    return lignes;
}

bool saut_de_ligne(QChar c)
{
    // Unicode line and paragraph separators count as breaks as well as CR and LF.
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString ligne_seule(const QString& ligne)
{
    QString t = ligne;
    for (QChar& c : t)
        if (saut_de_ligne(c))
            c = u' ';
    return t;
}

QString texte_sur_une_ligne(const QString& texte)
{
    qsizetype n = texte.size();
    // Trailing breaks are dropped instead of becoming trailing spaces.
    while (n > 0 && saut_de_ligne(texte.at(n - 1)))
        --n;
    QString t;
    t.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        // "a\r\nb" gives "a b", with one space rather than two.
        if (c == u'\r' && i + 1 < n && texte.at(i + 1) == u'\n')
            continue;  // CR LF: the LF gives the space
        // Other control characters, such as tab, also become spaces.
        t += saut_de_ligne(c) || c.category() == QChar::Other_Control ? QChar(u' ') : c;
    }
    return t;
}

QString texte_des_lignes(const QStringList& lignes)
{
    QStringList seules;
    seules.reserve(lignes.size());
    for (const QString& ligne : lignes)
        seules.append(ligne_seule(ligne));
    // Breaks inside each line become spaces first, so the joined text splits back into the same
    // number of lines.
    return seules.join(u'\n');
}

std::optional<QStringList> lire_lignes(const QString& chemin, QString* erreur)
{
    QFile f(chemin);
    // An absent path returns nullopt without touching erreur. Callers tell "absent" from
    // "unreadable" by whether erreur was filled.
    if (!QFileInfo(chemin).isFile())
        return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        ecrire_erreur(erreur, QStringLiteral("Le fichier %1 ne peut pas être lu : %2")
                                  .arg(nom_affiche(chemin), f.errorString()));
        return std::nullopt;
    }
    const QByteArray octets = f.readAll();
    // A short read counts as a failure too.
    if (f.error() != QFileDevice::NoError || octets.size() != f.size()) {
        ecrire_erreur(erreur, QStringLiteral("Le fichier %1 n'a pas pu être lu en entier.").arg(nom_affiche(chemin)));
        return std::nullopt;
    }
    return decoder_lignes(octets);
}

namespace {

bool ecrire_octets(const QString& chemin, const QByteArray& octets, QString* erreur)
{
    // QSaveFile writes to a temporary file, and commit replaces the target. A failed write
    // therefore leaves the previous file in place.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return ecrire_erreur(erreur, QStringLiteral("Le fichier %1 ne peut pas être écrit : %2")
                                         .arg(nom_affiche(chemin), f.errorString()));
    // The commit happens only after every byte is written.
    if (f.write(octets) != octets.size() || !f.commit())
        return ecrire_erreur(erreur, QStringLiteral("L'écriture du fichier %1 a échoué : %2")
                                         .arg(nom_affiche(chemin), f.errorString()));
    return true;
}

}  // namespace

bool ecrire_lignes(const QString& chemin, const QStringList& lignes, QString* erreur)
{
    QString refuse;
    // The whole list is encoded before the file is opened, so a refused character changes nothing
    // on disk.
    const std::optional<QByteArray> octets = encoder_lignes(lignes, &refuse);
    if (!octets)
        return ecrire_erreur(erreur, message_refus(refuse));
    return ecrire_octets(chemin, *octets, erreur);
}

bool supprimer_fichier(const QString& chemin, QString* erreur)
{
    QFileInfo info(chemin);
    // Deleting an absent file succeeds. isSymLink catches a dangling link, which exists() reports
    // as absent.
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile f(chemin);
    if (!f.remove())
        return ecrire_erreur(erreur, QStringLiteral("Le fichier %1 ne peut pas être supprimé : %2")
                                         .arg(nom_affiche(chemin), f.errorString()));
    return true;
}

std::optional<QStringList> lire_fichier_template(const QString& nom, QString* erreur)
{
    return lire_lignes(chemin_template(nom), erreur);
}

bool ecrire_fichier_template(const QString& nom, const QStringList& lignes, QString* erreur)
{
    return ecrire_lignes(chemin_template(nom), lignes, erreur);
}

// ---------------------------------------------------------------------------
// List lines.

QString ligne_liste(const QString& code, const QString& definition)
{
    return code + u' ' + definition;
}

bool est_feuille(const QString& ligne)
{
    // A line is a leaf when its code contains "-", as in "C1-3"; headings such as "C1" have none.
    return code_ligne(ligne).contains(u'-');
}

QStringList feuilles(const QStringList& lignes)
{
    QStringList resultat;
    for (const QString& ligne : lignes)
        if (est_feuille(ligne))
            resultat.append(ligne);
    return resultat;
}

// ---------------------------------------------------------------------------
// Competences.

std::optional<QStringList> lire_liste_competences(QStringList* messages, QString* erreur)
{
    std::optional<QStringList> lignes = lire_fichier_template(FICHIER_LISTE_COMPETENCES, erreur);
    // A longer file is read as its first 80 lines, with a message; the file itself is not changed.
    if (lignes && lignes->size() > NB_LIGNES_COMPETENCES_MAX) {
        if (messages)
            messages->append(QStringLiteral("La liste des compétences (%1) compte %2 lignes : seules les %3 "
                                            "premières sont utilisées.")
                                 .arg(FICHIER_LISTE_COMPETENCES)
                                 .arg(lignes->size())
                                 .arg(NB_LIGNES_COMPETENCES_MAX));
        *lignes = lignes->mid(0, NB_LIGNES_COMPETENCES_MAX);
    }
    return lignes;
}

std::optional<QStringList> lire_liste_complete_competences(QString* erreur)
{
    return lire_fichier_template(FICHIER_LISTE_COMPLETE_COMPETENCES, erreur);
}

bool ecrire_liste_competences(const QStringList& lignes, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_LISTE_COMPETENCES, lignes, erreur);
}

bool ecrire_liste_complete_competences(const QStringList& lignes, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_LISTE_COMPLETE_COMPETENCES, lignes, erreur);
}

reglages_competences reglages_ligne_1(const QString& ligne_1)
{
    reglages_competences r;
    // p is used as the 1-based position of the first digit, and 0 leaves the defaults. "C1-1 ..."
    // gives prefix "C" and code_court false; "CB0 ..." gives prefix "CB" and code_court true.
    const int p = position_premier_chiffre(ligne_1);
    if (p > 0) {
        r.prefixe = ligne_1.left(p - 1);
        r.code_court = ligne_1.at(p - 1) == u'0';
    }
    return r;
}

std::optional<QStringList> lire_epreuves_parametres(QString* erreur)
{
    return lire_fichier_template(FICHIER_EPREUVES_PARAMETRES, erreur);
}

bool ecrire_epreuves_parametres(const QStringList& lignes, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_EPREUVES_PARAMETRES, lignes, erreur);
}

QString epreuve_de_competence(const QStringList& parametres, int i)
{
    // i is 1-based; any i outside the list gives an empty exam.
    return (i >= 1 && i <= parametres.size()) ? parametres.at(i - 1) : QString();
}

bool liste_simple_existe()
{
    return fichier_template_existe(FICHIER_LISTE_COMPETENCES_SIMPLE);
}

bool calculer_groupes_competences(QString* erreur)
{
    // Works on memo_competences, so the list must be loaded first, as charger_template_demarrage
    // does.
    return calculer_groupes_competences(memo_competences, liste_simple_existe(), erreur);
}

bool ecrire_marqueur_liste_simple(QString* erreur)
{
    // Only the file's existence matters to liste_simple_existe; its single line is fixed text.
    return ecrire_fichier_template(FICHIER_LISTE_COMPETENCES_SIMPLE, {QStringLiteral("liste simple")}, erreur);
}

bool supprimer_marqueur_liste_simple(QString* erreur)
{
    return supprimer_fichier(chemin_template(FICHIER_LISTE_COMPETENCES_SIMPLE), erreur);
}

// ---------------------------------------------------------------------------
// Activities.

std::optional<QStringList> lire_liste_activites(QString* erreur)
{
    return lire_fichier_template(FICHIER_LISTE_ACTIVITES, erreur);
}

std::optional<QStringList> lire_liste_complete_activites(QString* erreur)
{
    return lire_fichier_template(FICHIER_LISTE_COMPLETE_ACTIVITES, erreur);
}

bool ecrire_liste_activites(const QStringList& lignes, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_LISTE_ACTIVITES, lignes, erreur);
}

bool ecrire_liste_complete_activites(const QStringList& lignes, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_LISTE_COMPLETE_ACTIVITES, lignes, erreur);
}

std::optional<bool> lire_incrementer()
{
    const std::optional<QStringList> lignes = lire_fichier_template(FICHIER_INCREMENTER);
    // Only a first line that is exactly "true" or "false" counts. A missing file, an empty file or
    // other text gives nullopt.
    if (!lignes || lignes->isEmpty())
        return std::nullopt;
    if (lignes->first() == QLatin1String("true"))
        return true;
    if (lignes->first() == QLatin1String("false"))
        return false;
    return std::nullopt;
}

bool ecrire_incrementer(bool incrementer, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_INCREMENTER,
                                   {incrementer ? QStringLiteral("true") : QStringLiteral("false")}, erreur);
}

// ---------------------------------------------------------------------------
// Cross table.

QString cellule_depuis_caractere(QChar c)
{
    // Stored '0' is an empty cell, digits 1..9 show as themselves, and any other character shows
    // as "X".
    if (c == u'0')
        return QString();
    if (c >= u'1' && c <= u'9')
        return QString(c);
    return QStringLiteral("X");
}

QChar caractere_depuis_cellule(const QString& cellule)
{
    // An empty cell saves as '0', a digit keeps itself, and any other text, "X" included, saves as
    // '1'.
    if (cellule.isEmpty())
        return u'0';
    const QChar c = cellule.at(0);
    if (c >= u'1' && c <= u'9')
        return c;
    return u'1';
}

QString cellule_croisee(const QStringList& lignes, int r, int c)
{
    // Missing rows and short lines give empty cells, so the grid always has nb_lignes ×
    // nb_colonnes cells.
    if (r < 1 || r > lignes.size())
        return QString();
    const QString& ligne = lignes.at(r - 1);
    if (c < 1 || c > ligne.size())
        return QString();
    return cellule_depuis_caractere(ligne.at(c - 1));
}

QList<QStringList> decoder_tableau_croise(const QStringList& lignes, int nb_lignes, int nb_colonnes)
{
    QList<QStringList> grille;
    for (int r = 1; r <= nb_lignes; ++r) {
        QStringList ligne;
        for (int c = 1; c <= nb_colonnes; ++c)
            ligne.append(cellule_croisee(lignes, r, c));
        grille.append(ligne);
    }
    return grille;
}

QStringList encoder_tableau_croise(const QList<QStringList>& cellules)
{
    QStringList lignes;
    for (const QStringList& rangee : cellules) {
        QString ligne;
        for (const QString& cellule : rangee)
            ligne.append(caractere_depuis_cellule(cellule));
        lignes.append(ligne);
    }
    return lignes;
}

std::optional<QStringList> lire_tableau_croise(QString* erreur)
{
    return lire_fichier_template(FICHIER_TABLEAU_CROISE, erreur);
}

bool ecrire_tableau_croise(const QList<QStringList>& cellules, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_TABLEAU_CROISE, encoder_tableau_croise(cellules), erreur);
}

// ---------------------------------------------------------------------------
// Exams.

std::optional<QStringList> lire_liste_epreuves(QString* erreur)
{
    return lire_fichier_template(FICHIER_LISTE_EPREUVES, erreur);
}

bool ecrire_liste_epreuves(const QStringList& epreuves, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_LISTE_EPREUVES, epreuves, erreur);
}

QStringList lire_epreuves_menu(QString* erreur)
{
    return lire_liste_epreuves(erreur).value_or(QStringList{}).mid(0, NB_EPREUVES_MENU);
}

bool nom_epreuve(int n, QString& texte)
{
    const std::optional<QStringList> lignes = lire_liste_epreuves();
    if (!lignes || n < 1 || n > lignes->size())
        return false;
    texte = lignes->at(n - 1);
    return true;
}

bool fichier_epreuve_existe(const QString& epreuve, int partie)
{
    QString chemin;
    return chemin_epreuve(epreuve, partie, &chemin) && QFileInfo(chemin).isFile();
}

std::optional<QStringList> lire_fichier_epreuve(const QString& epreuve, int partie, QString* erreur)
{
    QString chemin;
    if (!chemin_epreuve(epreuve, partie, &chemin, erreur))
        return std::nullopt;
    return lire_lignes(chemin, erreur);
}

bool lire_epreuve(const QString& epreuve, definition_epreuve* d, QString* erreur)
{
    definition_epreuve lue;
    // Parts 1..4 fill definition, competences, passation and titre, in that order.
    QStringList* parties[4] = {&lue.definition, &lue.competences, &lue.passation, &lue.titre};
    for (int partie = 1; partie <= 4; ++partie) {
        QString message;
        std::optional<QStringList> lignes = lire_fichier_epreuve(epreuve, partie, &message);
        // An absent part leaves its list empty. An unreadable part or a refused name stops the
        // read, and *d is left as it was.
        if (!message.isEmpty())
            return ecrire_erreur(erreur, message);
        if (lignes)
            *parties[partie - 1] = *lignes;
    }
    if (d)
        *d = lue;
    return true;
}

bool enregistrer_epreuve(const QString& epreuve, const definition_epreuve& d, QString* erreur,
                         const definition_epreuve* lue)
{
    if (!nom_fichier_simple(epreuve))
        return ecrire_erreur(erreur, message_nom_refuse(epreuve));
    using partie_epreuve = QStringList definition_epreuve::*;
    // The title part (4) is written first, then parts 1, 2 and 3.
    const std::pair<int, partie_epreuve> ordre[4] = {{4, &definition_epreuve::titre},
                                                     {1, &definition_epreuve::definition},
                                                     {2, &definition_epreuve::competences},
                                                     {3, &definition_epreuve::passation}};
    // With lue given, parts equal to what was read are skipped. Without it, all four parts are
    // checked and written.
    auto inchangee = [&d, lue](partie_epreuve p) { return lue && d.*p == lue->*p; };
    // Check every text first so a refused character leaves all four files as they were.
    for (const auto& [partie, p] : ordre) {
        QString refuse;
        if (!inchangee(p) && !encoder_lignes(d.*p, &refuse))
            return ecrire_erreur(erreur, message_refus(refuse));
    }
    for (const auto& [partie, p] : ordre) {
        if (inchangee(p))
            continue;
        QString chemin;
        if (!chemin_epreuve(epreuve, partie, &chemin, erreur))
            return false;
        // An empty text deletes its file; another replaces it whole, so a failed
        // write leaves the previous file in place instead of having deleted it first.
        const QStringList& lignes = d.*p;
        if (lignes.isEmpty() ? !supprimer_fichier(chemin, erreur) : !ecrire_lignes(chemin, lignes, erreur))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Grading style, title.

QString mode_depuis_ligne(const QString& ligne_1)
{
    // Only the first three characters count, and the last '1' among them wins: "110" gives "010",
    // and "000" gives an empty mode.
    static const char* const modes[3] = {"100", "010", "001"};
    QString mode;
    for (int k = 0; k < 3 && k < ligne_1.size(); ++k)
        if (ligne_1.at(k) == u'1')
            mode = QLatin1String(modes[k]);
    return mode;
}

std::optional<reglages_notation> lire_notation(QStringList* messages, QString* erreur)
{
    const std::optional<QStringList> lignes = lire_fichier_template(FICHIER_NOTATION, erreur);
    if (!lignes)
        return std::nullopt;
    reglages_notation r;
    if (!lignes->isEmpty())
        r.mode = mode_depuis_ligne(lignes->first());
    for (int k = 1; k <= 5 && k < lignes->size(); ++k) {
        const QString& texte = lignes->at(k);
        int valeur = 0;
        // 0xFFFFFF is 16777215, the largest 24-bit colour. An invalid value keeps the default and
        // adds a message naming line k + 1.
        if (lire_entier(texte, &valeur) && valeur >= 0 && valeur <= 0xFFFFFF)
            r.couleurs[k - 1] = std::uint32_t(valeur);
        else if (messages)
            messages->append(message_ligne_invalide(FICHIER_NOTATION, k + 1, texte,
                                                    QStringLiteral("une couleur (nombre entier de 0 à 16777215)")));
    }
    return r;
}

bool ecrire_notation(const QString& mode, const std::array<std::uint32_t, 5>& couleurs, QString* erreur)
{
    QStringList lignes{mode};
    for (std::uint32_t c : couleurs)
        lignes.append(QString::number(c));
    return ecrire_fichier_template(FICHIER_NOTATION, lignes, erreur);
}

std::optional<QString> lire_titre(QString* erreur)
{
    const std::optional<QStringList> lignes = lire_fichier_template(FICHIER_TITRE, erreur);
    if (!lignes)
        return std::nullopt;
    // An empty file gives an empty title, which is distinct from nullopt for an absent file.
    return lignes->isEmpty() ? QString() : lignes->first();
}

QString titre_avec_bac_pro(const QString& ligne_1)
{
    // The prefixed title is cut to 255 characters.
    return (QStringLiteral("Bac Pro ") + ligne_1).left(255);
}

bool ecrire_titre(const QString& titre, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_TITRE, {titre}, erreur);
}

std::optional<int> lire_taille_titre(QStringList* messages)
{
    QString erreur;
    const std::optional<QStringList> lignes = lire_fichier_template(FICHIER_TAILLE_TITRE, &erreur);
    if (!lignes) {
        if (!erreur.isEmpty() && messages)
            messages->append(erreur);
        return std::nullopt;
    }
    const QString texte = lignes->isEmpty() ? QString() : lignes->first();
    int taille = 0;
    // Anything that is not a whole number from 1 to 200 gives nullopt and a message.
    if (lire_entier(texte, &taille) && taille >= 1 && taille <= 200)
        return taille;
    if (messages)
        messages->append(message_ligne_invalide(FICHIER_TAILLE_TITRE, 1, texte,
                                                QStringLiteral("une taille de police (nombre entier de 1 à 200)")));
    return std::nullopt;
}

bool ecrire_taille_titre(int taille, QString* erreur)
{
    return ecrire_fichier_template(FICHIER_TAILLE_TITRE, {QString::number(taille)}, erreur);
}

bool enregistrer_titre(const std::optional<QStringList>& titre, std::optional<int> taille, QString* erreur)
{
    QString refuse;
    // The title is checked before anything is written, so a refusal leaves both files as they
    // were.
    if (titre && !encoder_lignes(*titre, &refuse))
        return ecrire_erreur(erreur, message_refus(refuse));
    // What taille_titre.txt holds now, to put it back if the title cannot be written.
    const QString chemin_taille = chemin_template(FICHIER_TAILLE_TITRE);
    std::optional<QByteArray> taille_avant;
    // The old size file is saved only when a new size will be written and a file already exists.
    if (taille && QFileInfo(chemin_taille).isFile()) {
        QFile f(chemin_taille);
        if (!f.open(QIODevice::ReadOnly))
            return ecrire_erreur(erreur, QStringLiteral("Le fichier %1 ne peut pas être lu : %2")
                                             .arg(nom_affiche(chemin_taille), f.errorString()));
        taille_avant = f.readAll();
    }
    if (taille && !ecrire_taille_titre(*taille, erreur))
        return false;
    // If the title fails, the old size bytes are put back, or the newly created size file is
    // removed. Errors from that step go to sans_effet, so *erreur keeps the title's error.
    if (titre && !ecrire_fichier_template(FICHIER_TITRE, *titre, erreur)) {
        if (taille) {
            QString sans_effet;
            if (taille_avant)
                ecrire_octets(chemin_taille, *taille_avant, &sans_effet);
            else
                supprimer_fichier(chemin_taille, &sans_effet);
        }
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Expected results.

std::optional<QStringList> lire_resultats_attendus(const QString& code, QString* erreur)
{
    QString chemin;
    if (!chemin_resultats_attendus(code, &chemin, erreur))
        return std::nullopt;
    return lire_lignes(chemin, erreur);
}

bool ecrire_resultats_attendus(const QString& code, const QStringList& lignes, QString* erreur)
{
    QString chemin;
    if (!chemin_resultats_attendus(code, &chemin, erreur))
        return false;
    // The expected-results folder is created when it does not exist yet.
    if (!QDir().mkpath(dossier_resultats_attendus()))
        return ecrire_erreur(erreur, QStringLiteral("Le dossier %1 ne peut pas être créé.")
                                         .arg(nom_affiche(dossier_resultats_attendus())));
    return ecrire_lignes(chemin, lignes, erreur);
}

// ---------------------------------------------------------------------------
// Start-up.

template_demarrage charger_template_demarrage()
{
    template_demarrage resultat;
    auto noter = [&resultat](const QString& erreur) {
        if (!erreur.isEmpty())
            resultat.messages.append(erreur);
    };

    // Competence list and the settings of its first line.
    QString erreur;
    // The globals are reset before each read, so an absent or unreadable file leaves them empty or
    // at their defaults.
    memo_competences.clear();
    prefixe_competence.clear();
    affichage_code_court = false;
    if (std::optional<QStringList> lignes = lire_liste_competences(&resultat.messages, &erreur)) {
        memo_competences = *lignes;
        if (!memo_competences.isEmpty()) {
            const reglages_competences r = reglages_ligne_1(memo_competences.first());
            prefixe_competence = r.prefixe;
            affichage_code_court = r.code_court;
        }
    }
    noter(erreur);
    // The count comes from the list as kept, at most 80 lines, and indexer_competences runs after
    // it is set.
    nombre_competences = int(memo_competences.size());
    indexer_competences();

    // Title and its size.
    erreur.clear();
    titre_application.clear();
    if (std::optional<QString> titre = lire_titre(&erreur))
        titre_application = titre_avec_bac_pro(*titre);
    noter(erreur);
    // lire_taille_titre adds its own read errors to the messages.
    resultat.taille_titre = lire_taille_titre(&resultat.messages);

    // Grading style and band colours.
    erreur.clear();
    mode_notation.clear();
    reglages_notation notation;
    if (std::optional<reglages_notation> lue = lire_notation(&resultat.messages, &erreur))
        notation = *lue;
    noter(erreur);
    mode_notation = notation.mode;
    // couleurs_tranches is used from index 1 to 5.
    for (int k = 1; k <= 5; ++k)
        couleurs_tranches[k] = notation.couleurs[k - 1];

    // The exams of the CCF menu.
    erreur.clear();
    // At most 10 exams are kept; an absent list gives an empty menu.
    resultat.epreuves = lire_epreuves_menu(&erreur);
    noter(erreur);
    return resultat;
}
