#pragma once
// Reading another tracking file into suivi_import, the command "Importer des
// compétences d'un autre fichier de suivi" and its report window TForm41.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "core/fusion_suivi.h"
#include "core/variables.h"

class QPlainTextEdit;
class QWidget;

// What the other file is read for: the rules before the open dialog differ.
enum class usage_import { fusion, import_TP, noms };

// The shared reading of another tracking file: the guards, the save question,
// the TP import's warning, the open dialog in the program's folder, the refusal
// of the open file itself, then a checked read into suivi_import. Returns the
// chosen file's name (with extension, without folder), or an empty text when the
// command stops; suivi_import is changed only by a complete read, and the
// read itself leaves suivi_modifie alone (the save question may save).
QString lire_autre_fichier_suivi(usage_import usage, QWidget* parent = nullptr);

// The menu command "Importer des compétences d'un autre fichier de suivi", and
// its connection to the main window's menu item.
void commande_importer_competences();
void brancher_importer_competences();

// The reading that opens the TP import: true when the TP import page must be
// shown (donnees_importees of the open record is then 0).
bool preparer_import_TP();

// The class page's name import: reads another file and gives the non-empty
// names of places 1..30 of class year c in place order. False when nothing was
// read (cancelled, refused or failed): the caller's list stays as it was.
bool lire_fichier_import(int c, QStringList& noms, QWidget* parent = nullptr);

// The report window: "Importation de données".
class TForm41 : public QDialog {
    Q_OBJECT
public:
    explicit TForm41(QWidget* parent = nullptr);
    ~TForm41() override;
    void remplir(const rapport_importation& r);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPlainTextEdit* memo_fichiers;
    QPlainTextEdit* memo_eleves;
};

extern TForm41* Form41;
