/*
 * Gives each test its own temporary program folder and points the global dossier_programme at it
 * until the object is destroyed. The constructor creates the folder with an empty Template
 * subfolder. The writing, reading and existence checks all resolve paths relative to that folder
 * through chemin. The free helpers find the source folder, snapshot a folder tree and build
 * Template file bytes.
 */
#include "support/dossier_test.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "core/variables.h"

// With no name, QTemporaryDir picks its own name in the default temporary location; with a name,
// the six X are replaced to make it unique. The previous dossier_programme is kept so the
// destructor can put it back.
DossierTest::DossierTest(const QString& nom)
    : dossier_(nom.isEmpty() ? QString() : QDir::tempPath() + u'/' + nom + QStringLiteral("-XXXXXX")),
      ancien_(dossier_programme)
{
    QDir(dossier_.path()).mkpath(QStringLiteral("Template"));
    // The trailing slash matters because code using dossier_programme appends file names straight
    // after it.
    dossier_programme = dossier_.path() + u'/';
}

DossierTest::~DossierTest()
{
    dossier_programme = ancien_;
}

// An empty relatif gives the folder path followed by a slash.
QString DossierTest::chemin(const QString& relatif) const
{
    return dossier_.path() + u'/' + relatif;
}

void DossierTest::ecrire(const QString& relatif, const QByteArray& octets) const
{
    const QString complet = chemin(relatif);
    // Missing parent folders are created first, so a path such as "Template/sub/x.txt" works in a
    // fresh folder; any failure to open or a short write stops the test.
    QDir().mkpath(QFileInfo(complet).absolutePath());
    QFile f(complet);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        qFatal("écriture impossible : %s", qPrintable(complet));
}

QByteArray DossierTest::lire(const QString& relatif) const
{
    QFile f(chemin(relatif));
    // A missing or unreadable file yields an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool DossierTest::existe(const QString& relatif) const
{
    return QFileInfo::exists(chemin(relatif));
}

QString dossier_sources()
{
    const QString variable = qEnvironmentVariable("TESSAVEL_SOURCE_DIR");
    return variable.isEmpty() ? QStringLiteral(TESSAVEL_DOSSIER_SOURCES) : variable;
}

void DossierTest::copier_template_livre() const
{
    const QString source = dossier_sources() + QStringLiteral("/Template");
    if (!QFileInfo(source).isDir())
        qFatal("dossier Template introuvable : %s", qPrintable(source));
    // Subfolders are walked too, and each file keeps its path relative to the source under
    // Template/.
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString relatif = QDir(source).relativeFilePath(fichier);
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("lecture impossible : %s", qPrintable(fichier));
        ecrire(QStringLiteral("Template/") + relatif, f.readAll());
    }
}

QMap<QString, QByteArray> contenu_dossier(const QString& racine)
{
    QMap<QString, QByteArray> fichiers;
    QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile fichier(f);
        if (!fichier.open(QIODevice::ReadOnly))
            qFatal("lecture impossible : %s", qPrintable(f));
        fichiers.insert(QDir(racine).relativeFilePath(f), fichier.readAll());
    }
    return fichiers;
}

QByteArray lignes_template(const QStringList& lignes)
{
    QByteArray b;
    // An empty list gives no bytes at all, not a lone CR LF.
    for (const QString& l : lignes)
        b += encoder_cp1252(l) + "\r\n";
    return b;
}
