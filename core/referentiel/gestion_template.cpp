/*
 * Does the file-system work on Template folders. Every listing includes hidden and system entries,
 * sorted by name. Copies read each source file whole and write it through QSaveFile, so a failed
 * write leaves the earlier file in place. chemin_dans_dossier compares paths with links resolved,
 * even for paths not yet created. copier_template uses it to refuse a destination inside the
 * source. The import path first needs template_importable, then copies only ".txt" files from the
 * chosen folder and from its Resultats_attendus subfolder.
 */
#include "core/referentiel/gestion_template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/codes_competences.h"
#include "core/referentiel/template_fichiers.h"

namespace {

// Hidden and system entries are included so that counts and deletions see every entry; "." and
// ".." are left out.
const QDir::Filters TOUTES_ENTREES = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QFileInfoList entrees(const QString& dossier)
{
    return QDir(dossier).entryInfoList(TOUTES_ENTREES, QDir::Name);
}

// The path with its existing part resolved (links followed), the rest appended.
QString chemin_resolu(const QString& chemin)
{
    // Walks up until an ancestor exists, then canonicalises that ancestor and re-appends the
    // missing parts. For example, /a/lien/nouveau/x.txt with only /a/lien existing becomes the
    // real target of /a/lien, followed by /nouveau/x.txt.
    QString courant = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    QStringList reste;
    for (;;) {
        const QFileInfo fi(courant);
        if (fi.exists()) {
            QString resolu = fi.canonicalFilePath();
            for (const QString& partie : reste)
                resolu += u'/' + partie;
            return QDir::cleanPath(resolu);
        }
        const QString parent = fi.path();
        // At the root the parent is the path itself; if nothing exists, the absolute path is
        // returned unresolved.
        if (parent == courant || parent.isEmpty())
            break;
        reste.prepend(fi.fileName());
        courant = parent;
    }
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

// Whether the entry can be read as a plain file (a dangling link is tried, and fails).
bool fichier_a_copier(const QFileInfo& fi)
{
    return !fi.isDir() && (fi.isFile() || (fi.isSymLink() && !fi.exists()));
}

// Reads the source whole, then writes the copy whole (the previous file stays
// when the write fails).
bool copier_fichier(const QString& source, const QString& cible)
{
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = entree.readAll();
    // A read error after a successful open is also a failure.
    if (entree.error() != QFileDevice::NoError)
        return false;
    QSaveFile sortie(cible);
    if (!sortie.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels the save, so the target file is not replaced.
    if (sortie.write(octets) != octets.size()) {
        sortie.cancelWriting();
        return false;
    }
    return sortie.commit();
}

bool copier_dossier(const QString& source, const QString& cible)
{
    // mkpath also succeeds on an existing folder, so a copy into an existing folder merges into it
    // and replaces same-named files.
    if (!QFileInfo(source).isDir() || !QDir().mkpath(cible))
        return false;
    for (const QFileInfo& fi : entrees(source)) {
        const QString destination = cible + u'/' + fi.fileName();
        if (fi.isDir()) {
            // A linked subfolder aborts the whole copy rather than being followed, so the
            // recursion never leaves the source tree.
            if (fi.isSymLink() || !copier_dossier(fi.filePath(), destination))
                return false;
        } else if (!fichier_a_copier(fi) || !copier_fichier(fi.filePath(), destination)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int compter_fichiers(const QString& dossier)
{
    return int(entrees(dossier).size());
}

int effacer_fichiers(const QString& dossier)
{
    int effaces = 0;
    // Folders, and links to folders, are skipped; a file that cannot be removed is not counted.
    for (const QFileInfo& fi : entrees(dossier))
        if (!fi.isDir() && QFile::remove(fi.filePath()))
            ++effaces;
    return effaces;
}

bool chemin_dans_dossier(const QString& chemin, const QString& dossier)
{
    const QString c = chemin_resolu(chemin);
    QString d = chemin_resolu(dossier);
    if (c == d)
        return true;
    // The trailing "/" stops a sibling from matching: without it, "/x/Template2" would start with
    // "/x/Template".
    if (!d.endsWith(u'/'))
        d += u'/';
    return c.startsWith(d);
}

bool copier_template(const QString& source, const QString& destination)
{
    // Surrounding spaces of a typed path are dropped before it is made absolute.
    const QString s = QDir::cleanPath(QFileInfo(source.trimmed()).absoluteFilePath());
    const QString d = QDir::cleanPath(QFileInfo(destination.trimmed()).absoluteFilePath());
    // A destination inside the source would make the copy walk into its own output.
    if (!QFileInfo(s).isDir() || chemin_dans_dossier(d, s))
        return false;
    // The copy lands in a subfolder named after the source, e.g. destination/Template.
    return copier_dossier(s, d + u'/' + QFileInfo(s).fileName());
}

bool template_importable(const QString& dossier_template)
{
    for (const QFileInfo& fi : entrees(dossier_template)) {
        // Any entry other than a real, unlinked Resultats_attendus folder blocks the import; a
        // missing template folder lists nothing and passes.
        if (fi.fileName() != DOSSIER_RESULTATS_ATTENDUS || !fi.isDir() || fi.isSymLink())
            return false;
        if (compter_fichiers(fi.filePath()) != 0)
            return false;
    }
    return true;
}

bool dossier_est_template(const QString& chemin)
{
    QString c = chemin;
    // Strips final separators of either kind but keeps one character, so "C:/x/Template/" is
    // tested as "C:/x/Template".
    while (c.size() > 1 && (c.endsWith(u'/') || c.endsWith(u'\\')))
        c.chop(1);
    return c.endsWith(QStringLiteral("Template"));
}

QStringList copier_fichiers_txt(const QString& source, const QString& destination)
{
    QStringList echecs;
    for (const QFileInfo& fi : entrees(source)) {
        // Only the exact lower-case ".txt" suffix is accepted; subfolders are skipped.
        if (fi.isDir() || !fi.fileName().endsWith(QStringLiteral(".txt")))
            continue;
        // A failure is recorded and the loop goes on, so every file is tried.
        if (!fichier_a_copier(fi) || !copier_fichier(fi.filePath(), QDir(destination).filePath(fi.fileName())))
            echecs << fi.filePath();
    }
    return echecs;
}

QStringList importer_fichiers_template(const QString& source, const QString& dossier_template)
{
    QStringList echecs = copier_fichiers_txt(source, dossier_template);
    // A missing source subfolder lists nothing and adds no failure. The destination subfolder is
    // not created here, so when it is missing each of its files is reported as a failure.
    echecs += copier_fichiers_txt(QDir(source).filePath(DOSSIER_RESULTATS_ATTENDUS),
                                  QDir(dossier_template).filePath(DOSSIER_RESULTATS_ATTENDUS));
    return echecs;
}

QStringList liste_competences_courte(const QStringList& lignes)
{
    QStringList courte;
    // Starts at 1: the first line, the list's heading, is left out.
    for (qsizetype i = 1; i < lignes.size(); ++i)
        courte << code_competence_affiche(lignes.at(i)) + u' ' + texte_apres_code(lignes.at(i));
    return courte;
}
