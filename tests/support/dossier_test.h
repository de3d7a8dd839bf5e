#pragma once
// A temporary program folder for one test: dossier_programme points at it while
// the object lives, and files are written into it byte for byte.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DossierTest {
public:
    // With a name, the folder is named after it (with a unique ending), so
    // that a test can give it spaces or quotes.
    explicit DossierTest(const QString& nom = QString());
    ~DossierTest();
    DossierTest(const DossierTest&) = delete;
    DossierTest& operator=(const DossierTest&) = delete;

    QString chemin(const QString& relatif = QString()) const;
    void ecrire(const QString& relatif, const QByteArray& octets) const;
    QByteArray lire(const QString& relatif) const;
    bool existe(const QString& relatif) const;
    // Copies the shipped sample Template folder into this folder.
    void copier_template_livre() const;

private:
    QTemporaryDir dossier_;
    QString ancien_;
};

// The program's source folder, where the shipped files are (Template, modeles,
// aide): TESSAVEL_SOURCE_DIR when set, else the folder the tests were built from.
QString dossier_sources();

// Every file under a folder (hidden ones included), by path relative to it, with its bytes.
QMap<QString, QByteArray> contenu_dossier(const QString& racine);

// The bytes of a Template file holding these lines: Windows-1252, CR LF after each.
QByteArray lignes_template(const QStringList& lignes);
