/*
 * Builds the class marks table and what surrounds it, without widgets: the chooser's period check,
 * the year's TP list and its case-blind repeats, the selection's LIS record, the table of marks
 * and averages, and the printout's pages. TP_selectionnes is the global selection list.
 * remplir_notes_classe matches each student's graded slots to the columns' TPs and renders the
 * marks through afficher_note. lignes_impression_notes and legende_impression_notes turn that
 * table and TP_imprimes into text rows, which disposer_impression_notes places on pages in printer
 * pixels.
 */
#include "core/notation/calcul_notes_classe.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <cstring>

#include "core/echelles.h"
#include "core/nombres.h"
#include "core/notation/regles_notation.h"
#include "core/variables.h"

QStringList TP_selectionnes;

namespace {

bool classe_valide(int c) { return c >= 1 && c <= NB_CLASSES; }

bool semestre_valide(int s) { return s >= 1 && s <= NB_SEMESTRES; }

// Any titled slot of the semester counts, exam TPs included; a semester out of range has none.
bool semestre_a_un_TP(const fichier_suivi& f, int s)
{
    if (!semestre_valide(s))
        return false;
    for (int t = 1; t <= NB_TP; ++t)
        if (!f.TP_semestre[s][t].titre.vide())
            return true;
    return false;
}

// A mark as the table shows it, with its flag; counted in the average when it is
// neither absent (100.0) nor unset (-1.0).
struct note_affichee {
    QString texte;
    QChar drapeau;
    bool comptee = false;
};

// Absent shows "ABS" and unset shows nothing, and neither is counted. Every other mark counts in
// the average, even in a mode that gives it no text. Example in mode "100": 7.5 gets flag 'M'.
note_affichee afficher_note(double m, const QString& mode)
{
    note_affichee n;
    if (m == NOTE_ABSENT) {
        n.texte = QStringLiteral("ABS");
        return n;
    }
    if (m == NOTE_AUCUNE)
        return n;
    n.comptee = true;
    if (mode == QLatin1String("100")) {
        n.texte = ecrire_reel(m, 1);
        if (m < 10)
            n.drapeau = u'M';
    } else if (mode == QLatin1String("010")) {
        const QChar l = note_en_lettre(m);
        if (!l.isNull())
            n.texte = l;
    } else if (mode == QLatin1String("001")) {
        n.drapeau = note_en_lettre(m);
    }
    return n;
}

void ajouter_page(QList<page_impression_notes>& pages, const QString& titre, const mesures_impression_notes& m)
{
    page_impression_notes p;
    // Pages are numbered from 1 in the order they are added. Each starts with its title at y = 100
    // and its number at the page height minus 90, the line that disposer_impression_notes keeps
    // rows above.
    p.numero = int(pages.size()) + 1;
    const int h = std::max(m.hauteur_texte, 1);
    element_impression_notes t;
    t.sorte = element_impression_notes::Titre;
    t.rect = QRect(0, 100, m.page.width(), h);
    t.texte = titre;
    t.gras = true;
    t.centre = true;
    p.elements << t;
    element_impression_notes n;
    n.sorte = element_impression_notes::NumeroPage;
    n.rect = QRect(0, m.page.height() - 90, m.page.width(), h);
    n.texte = QStringLiteral("- %1 -").arg(p.numero);
    n.centre = true;
    p.elements << n;
    pages << p;
}

}  // namespace

QStringList titres_selection(const QStringList& liste)
{
    QStringList titres;
    // A list of more than 60 gives no titles at all, not its first 60.
    if (liste.size() > NB_TP_SELECTIONNES)
        return titres;
    for (const QString& t : liste)
        titres << t.left(LONGUEUR_TITRE_SELECTION);
    return titres;
}

// ---- Chooser ----

QString titre_page_notes(int classe)
{
    switch (classe) {
    case 1:
        return QStringLiteral("Notes des TP de la classe de 2nd ");
    case 2:
        return QStringLiteral("Notes des TP de la classe de première ");
    case 3:
        return QStringLiteral("Notes des TP de la classe de terminale ");
    default:
        return QStringLiteral("Notes des TP ");
    }
}

QString message_periode_sans_TP(const fichier_suivi& f, int classe, int semestre_annee, bool par_semestre)
{
    if (par_semestre)
        return semestre_a_un_TP(f, semestre_de(classe, semestre_annee)) ? QString()
                                                                        : QStringLiteral("Pas de TP pour ce semestre.");
    // Over the year, class year c owns semesters 2c - 1 and 2c, for example 3 and 4 for c = 2. A
    // class below 1 gives invalid semesters and so the message.
    return semestre_a_un_TP(f, 2 * classe - 1) || semestre_a_un_TP(f, 2 * classe)
        ? QString()
        : QStringLiteral("Pas de TP sur l'année.");
}

// ---- Selection page ----

QString titre_selection_TP(int classe)
{
    static const char* const noms[] = {"Seconde", "Première", "Terminale"};
    const QString nom = classe_valide(classe) ? QString::fromUtf8(noms[classe - 1]) : QString();
    return QStringLiteral("Choisir les TP de la classe de ") + nom + QStringLiteral(" sur l'année ");
}

QStringList TP_de_l_annee(const fichier_suivi& f, int classe)
{
    QStringList titres;
    if (!classe_valide(classe))
        return titres;
    for (int s = 2 * classe - 1; s <= 2 * classe; ++s)
        for (int t = 1; t <= NB_TP; ++t) {
            const enregistrement_TP& tp = f.TP_semestre[s][t];
            // Only pour_epreuve 0 is kept; repeated titles stay in the list, and doublons_TP looks
            // for them.
            if (!tp.titre.vide() && tp.pour_epreuve == 0)
                titres << tp.titre.texte();
        }
    return titres;
}

QStringList doublons_TP(const QStringList& titres)
{
    QStringList travail = titres;
    QStringList doublons;
    // Works from the end: each title is compared with the first case-blind equal one. When that
    // one is earlier, the title at i is recorded and the earlier copy removed. The removal shifts
    // i's title down one place, so --i keeps pointing at it, and the search repeats until it is
    // the first. Example: "x", "X", "x" gives "x", "x", and "A", "b", "a" gives "a".
    for (qsizetype i = travail.size() - 1; i >= 0; --i) {
        for (;;) {
            qsizetype premier = 0;
            while (travail[premier].compare(travail[i], Qt::CaseInsensitive) != 0)
                ++premier;
            if (premier == i)
                break;
            doublons << travail[i];
            travail.removeAt(premier);
            --i;
        }
    }
    return doublons;
}

QString message_doublons(const QStringList& doublons)
{
    QString liste;
    for (const QString& d : doublons)
        liste += d + QStringLiteral(", ");
    return QStringLiteral("Les fichiers ") + liste
        + QStringLiteral(" sont en doublons, il n'est pas posible de calculer les moyennes pour les TP demandés");
}

// ---- LIS file ----

QByteArray coder_LIS(const QStringList& titres, int classe)
{
    QByteArray octets(TAILLE_FICHIER_LIS, '\0');
    // The buffer is zero-filled, so unused entries stay length 0. More than 60 titles write no
    // entry at all, only the class.
    const QStringList t = titres_selection(titres);
    for (int k = 0; k < t.size(); ++k) {
        chaine<LONGUEUR_TITRE_SELECTION> c{};
        c.affecter(t[k]);
        // Entry k starts at k × 51 (length byte, then up to 50 bytes), so entry 2 starts at byte
        // 102. The 60 entries end at 3,060, where the class goes.
        char* entree = octets.data() + k * (LONGUEUR_TITRE_SELECTION + 1);
        entree[0] = char(c.longueur);
        std::memcpy(entree + 1, c.octets, size_t(c.length()));
    }
    // Written byte by byte, lowest first, so the record is little-endian on any host: class 2
    // gives bytes 02 00 00 00 at 3,060.
    const std::int32_t valeur = classe;
    for (int b = 0; b < 4; ++b)
        octets[OFFSET_CLASSE_LIS + b] = char((std::uint32_t(valeur) >> (8 * b)) & 0xFF);
    return octets;
}

bool decoder_LIS(const QByteArray& octets, QStringList* titres, int* classe)
{
    if (octets.size() != TAILLE_FICHIER_LIS)
        return false;
    std::uint32_t brut = 0;
    for (int b = 0; b < 4; ++b)
        brut |= std::uint32_t(std::uint8_t(octets[OFFSET_CLASSE_LIS + b])) << (8 * b);
    // Read back the same way. A value outside 1..NB_CLASSES rejects the record, and both outputs
    // stay untouched.
    const int c = std::int32_t(brut);
    if (!classe_valide(c))
        return false;
    QStringList lus;
    for (int k = 0; k < NB_TP_SELECTIONNES; ++k) {
        chaine<LONGUEUR_TITRE_SELECTION> e;
        // sizeof e bytes are copied raw into the chaine, so its storage must be the entry's length
        // byte followed by 50 characters.
        std::memcpy(&e, octets.constData() + k * (LONGUEUR_TITRE_SELECTION + 1), sizeof e);
        if (!e.vide())
            lus << e.texte();
    }
    *titres = lus;
    *classe = c;
    return true;
}

bool lire_fichier_LIS(const QString& chemin, QStringList* titres, int* classe)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // One byte more than a record, so a longer file is seen as such.
    const QByteArray octets = f.read(TAILLE_FICHIER_LIS + 1);
    // A read error fails even with a full record; a short or long read then fails decoder_LIS's
    // size check.
    if (f.error() != QFileDevice::NoError)
        return false;
    return decoder_LIS(octets, titres, classe);
}

bool ecrire_fichier_LIS(const QString& chemin, const QStringList& titres, int classe)
{
    QSaveFile f(chemin);
    const QByteArray octets = coder_LIS(titres, classe);
    // Each step must succeed in turn. QSaveFile writes to a temporary file that commit renames
    // over the target, so a failed open or write leaves the target unchanged.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit();
}

// ---- Marks table ----

QString libelle_notes_classe(int classe, int semestre, bool par_semestre, const QString& fichier_affiche)
{
    QString t = QStringLiteral("Notes des TP de la classe de ") + nom_classe_minuscule(classe);
    if (par_semestre)
        t += QStringLiteral(" du semestre ") + QString::number(semestre);
    else
        t += QStringLiteral(" sur une période donnée ");
    return t + fichier_affiche;
}

tableau_notes_classe remplir_notes_classe(const fichier_suivi& f, int classe, int semestre, bool par_semestre,
                                          const QStringList& selection, const QString& mode)
{
    tableau_notes_classe t;
    // Always 28 column titles, even when the class or semester is invalid and no student row
    // follows.
    for (int k = 0; k < NB_COLONNES_TP_NOTES; ++k)
        t.titres_colonnes << QString();
    if (!classe_valide(classe) || (par_semestre && !semestre_valide(semestre)))
        return t;

    // The TP of each column: (semester, title) pairs whose graded slots it shows.
    struct source_colonne {
        int semestre;
        int colonne;  // 1..28
        // Set per semester, where slots must be titled and match the definition's title exactly.
        // Null over the year, where slots match titre_selection by text.
        const chaine<50>* titre;
        QString titre_selection;
    };
    QList<source_colonne> sources;
    if (par_semestre) {
        for (int j = 1; j <= NB_TP; ++j) {
            const enregistrement_TP& tp = f.TP_semestre[semestre][j];
            // Per semester, any non-zero pour_epreuve leaves the slot out, and the column number
            // is the slot number.
            if (tp.titre.vide() || tp.pour_epreuve != 0)
                continue;
            t.titres_colonnes[j - 1] = tp.titre.texte();
            sources.append({semestre, j, &tp.titre, QString()});
        }
    } else {
        // Over the year, only the first 28 selection entries get a column.
        const int n = int(std::min<qsizetype>(selection.size(), NB_COLONNES_TP_NOTES));
        for (int j = 1; j <= n; ++j)
            t.titres_colonnes[j - 1] = selection[j - 1];
        for (int s = 2 * classe - 1; s <= 2 * classe; ++s)
            for (int j = 1; j <= n; ++j) {
                const QString& titre = selection[j - 1];
                if (titre.isEmpty())
                    continue;
                // Each title is sought in both semesters. Only a definition with pour_epreuve
                // exactly 1 leaves that semester out, and a title with no definition there is
                // still matched against the slots.
                const int d = definition_TP(f, s, titre);
                if (d != 0 && f.TP_semestre[s][d].pour_epreuve == 1)
                    continue;
                sources.append({s, j, nullptr, titre});
            }
    }

    // Places without a name give no row, so the rows keep place order with gaps in the place
    // numbers.
    for (int i = 1; i <= NB_ELEVES; ++i) {
        const enregistrement_eleve& e = f.eleves[classe][i];
        if (e.nom.vide())
            continue;
        ligne_notes_classe l;
        l.place = i;
        l.nom = e.nom.texte();
        for (int k = 0; k < NB_COLONNES_TP_NOTES; ++k) {
            l.notes << QString();
            l.drapeaux << QChar();
        }
        double somme = 0;
        int n = 0;
        for (const source_colonne& c : sources) {
            // Every slot of the semester is checked, so several graded slots of one title each
            // write the cell and each count. A title entered twice in the selection matches the
            // same slots once per column and counts them twice.
            for (int k = 1; k <= NB_SLOTS; ++k) {
                const resultat_TP& r = e.resultats[c.semestre][k];
                const bool meme =
                    c.titre ? (!r.titre_TP.vide() && r.titre_TP == *c.titre) : r.titre_TP.texte() == c.titre_selection;
                if (!meme)
                    continue;
                // An ungraded slot writes nothing: the mark of an earlier slot of
                // the same title stays, as it stays in the average.
                if (r.note_TP == NOTE_AUCUNE)
                    continue;
                const note_affichee a = afficher_note(r.note_TP, mode);
                l.notes[c.colonne - 1] = a.texte;
                l.drapeaux[c.colonne - 1] = a.drapeau;
                if (a.comptee) {
                    somme += r.note_TP;
                    ++n;
                }
            }
        }
        // The average is taken over every counted mark, not over the cells. Example: 12, 7.5 and
        // "ABS" give 19.5 / 2 = 9.75, flagged 'M' in mode "100". In mode "001" or any other mode,
        // the average has no text.
        if (n > 0) {
            const double moyenne = somme / n;
            if (mode == QLatin1String("100")) {
                l.moyenne = ecrire_reel(moyenne, 1);
                if (moyenne < 10)
                    l.drapeau_moyenne = u'M';
            } else if (mode == QLatin1String("010")) {
                const QChar lettre = note_en_lettre(moyenne);
                if (!lettre.isNull())
                    l.moyenne = lettre;
            }
        }
        t.lignes << l;
    }
    return t;
}

QList<TP_imprime> TP_imprimes(const fichier_suivi& f, int semestre, bool par_semestre, const QStringList& selection)
{
    QList<TP_imprime> TP;
    if (par_semestre) {
        if (!semestre_valide(semestre))
            return TP;
        // Per semester, exam TPs are listed too, although the table gives them no column.
        for (int k = 1; k <= NB_TP; ++k)
            if (!f.TP_semestre[semestre][k].titre.vide())
                TP.append({k, f.TP_semestre[semestre][k].titre.texte()});
    } else {
        // Over the year up to 60 entries are listed. lignes_impression_notes heads only numbers
        // 1..28, so later ones appear only in the legend.
        const int n = int(std::min<qsizetype>(selection.size(), NB_TP_SELECTIONNES));
        for (int k = 1; k <= n; ++k)
            if (!selection[k - 1].isEmpty())
                TP.append({k, selection[k - 1]});
    }
    return TP;
}

QList<QStringList> lignes_impression_notes(const tableau_notes_classe& t, const QList<TP_imprime>& TP)
{
    QList<QStringList> lignes;
    QStringList entete(NB_COLONNES_NOTES);
    entete[0] = QStringLiteral("N°");
    entete[1] = QStringLiteral("Elève");
    entete[2] = QStringLiteral("Moyenne");
    for (const TP_imprime& tp : TP)
        if (tp.numero >= 1 && tp.numero <= NB_COLONNES_TP_NOTES)
            entete[tp.numero + 2] = QStringLiteral("TP%1").arg(tp.numero);
    lignes << entete;
    for (const ligne_notes_classe& l : t.lignes) {
        QStringList r;
        r << QString::number(l.place) << l.nom << l.moyenne;
        for (int k = 0; k < NB_COLONNES_TP_NOTES; ++k)
            r << l.notes.value(k);
        lignes << r;
    }
    if (t.lignes.isEmpty())
        lignes << QStringList(NB_COLONNES_NOTES);
    return lignes;
}

QStringList legende_impression_notes(const QList<TP_imprime>& TP)
{
    QStringList l;
    for (const TP_imprime& tp : TP)
        l << QStringLiteral("TP%1 = ").arg(tp.numero) + tp.titre;
    return l;
}

// ---- Print layout ----

int longueur_imprimee(int s, int dpi_imprimante, int dpi_ecran)
{
    // A non-positive ppi falls back to 96. Example: 26 screen pixels at 300 dpi print as
    // round(81.25) = 81.
    if (dpi_ecran <= 0)
        dpi_ecran = 96;
    return int(std::lround(double(s) * dpi_imprimante / dpi_ecran));
}

QList<page_impression_notes> disposer_impression_notes(const QString& titre, const QList<QStringList>& lignes,
                                                       const QStringList& legende, const mesures_impression_notes& m)
{
    constexpr int HAUT_TABLEAU = 300;
    QList<page_impression_notes> pages;
    ajouter_page(pages, titre, m);

    // Column edges, 32 values starting at 0. At 300 dpi and 96 ppi the widths become 94, 500, 188
    // and 81 per TP column, so the first TP column starts at 782.
    QList<int> x{0};
    for (int c = 0; c < NB_COLONNES_NOTES; ++c) {
        const int largeur = c == 0 ? 30 : c == 1 ? 160 : c == 2 ? 60 : 26;
        x << x.last() + longueur_imprimee(largeur, m.dpi_imprimante, m.dpi_ecran);
    }
    const int h = std::max(longueur_imprimee(24, m.dpi_imprimante, m.dpi_ecran), 1);
    // Rows and legend lines must end at or above the page number's line.
    const int limite = m.page.height() - 90;

    const auto poser_ligne = [&](const QStringList& ligne, int y, bool entete) {
        for (int c = 0; c < NB_COLONNES_NOTES; ++c) {
            element_impression_notes e;
            e.sorte = element_impression_notes::Cellule;
            e.rect = QRect(x[c], y, x[c + 1] - x[c], h);
            e.texte = ligne.value(c);
            e.gras = entete || c == 1 || c == 2;
            e.centre = entete;
            pages.last().elements << e;
        }
    };

    int y = HAUT_TABLEAU;
    // Starts true and turns false after the first student row, so that row is placed even if it
    // reaches the limit. Later rows move to a new page when y + h passes the limit, and each new
    // page repeats the header row.
    bool page_vide = true;  // no student row yet on this page
    if (!lignes.isEmpty()) {
        poser_ligne(lignes.first(), y, true);
        y += h;
        for (int r = 1; r < lignes.size(); ++r) {
            if (y + h > limite && !page_vide) {
                ajouter_page(pages, titre, m);
                y = HAUT_TABLEAU;
                poser_ligne(lignes.first(), y, true);
                y += h;
            }
            poser_ligne(lignes[r], y, false);
            y += h;
            page_vide = false;
        }
    }

    const int lh = std::max(m.hauteur_texte, 1);
    // Integer division: 300 / 96 = 3 gives a left margin of 6 pixels; a non-positive ppi uses 96.
    const int gauche = 2 * (m.dpi_ecran > 0 ? m.dpi_imprimante / m.dpi_ecran : m.dpi_imprimante / 96);
    for (const QString& texte : legende) {
        // Each legend line sits one line below the previous bottom, so the first one leaves a
        // one-line gap after the table.
        int haut = y + lh;
        // A line that would pass the limit starts a new page at y = 300, with no table header.
        if (haut + lh > limite) {
            ajouter_page(pages, titre, m);
            haut = HAUT_TABLEAU;
        }
        element_impression_notes e;
        e.sorte = element_impression_notes::Legende;
        e.rect = QRect(gauche, haut, m.page.width() - gauche, lh);
        e.texte = texte;
        pages.last().elements << e;
        y = haut;
    }
    return pages;
}
