/*
 * Message boxes and common dialogs run here. With a responder installed, the responder receives a
 * Demande describing the dialog, and its answer is returned. Otherwise a real Qt dialog with
 * French texts runs modally. File, folder and print dialogs call the after-dialog action once they
 * close, whatever the outcome; message boxes and the colour, font and modal-window calls do not.
 * The file dialogs use Qt's own widgets and show their list through a proxy that writes the type
 * and date columns in French.
 */
#include "ui/dialogues.h"

#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

namespace dialogues {

namespace {

// Null until installer_repondeur sets it; while set, none of these functions opens a real dialog.
Repondeur* repondeur_installe = nullptr;
// Counted before the responder is asked, so messages it answers count too.
int nombre_messages = 0;
SourceDossier source_dossier = nullptr;

// An empty or relative folder gives way to dossier_par_defaut(): "" and "notes" both start there,
// while an absolute path is kept as given.
QString dossier_de_depart(const QString& dossier)
{
    if (dossier.isEmpty() || QDir::isRelativePath(dossier))
        return dossier_par_defaut();
    return dossier;
}
// Run by signaler_fin_dialogue; empty until apres_dialogue_commun sets it.
std::function<void()> action_apres_dialogue;

// Columns of Qt's file system model.
constexpr int COLONNE_TYPE = 2;
constexpr int COLONNE_DATE = 3;

// Passes every index through unchanged except the display text of the type and date columns,
// rebuilt from the source model's QFileInfo.
class ModeleFichiersFrancais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Any other role or column, or a source that is not a file system model, keeps Qt's own
        // text, so names, sizes and icons stay as they are.
        if (role != Qt::DisplayRole || !fichiers || !index.isValid()
            || (index.column() != COLONNE_TYPE && index.column() != COLONNE_DATE))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = fichiers->fileInfo(mapToSource(index));
        if (index.column() == COLONNE_DATE)
            return QLocale(QLocale::French, QLocale::France).toString(info.lastModified(), QLocale::ShortFormat);
        if (info.isDir())
            return QStringLiteral("Dossier");
        // The suffix keeps its case: "notes.EVA" shows "Fichier EVA", "notes.eva" shows "Fichier
        // eva", a name without a suffix just "Fichier".
        return info.suffix().isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier ") + info.suffix();
    }
};

// Qt's own dialog, with the French file list.
void preparer_dialogue_fichiers(QFileDialog& d)
{
    // A proxy model only applies to Qt's widget dialog; a native dialog would ignore it.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    // Parented to the dialog, the model is destroyed with it.
    d.setProxyModel(creer_modele_fichiers(&d));
}

void signaler_fin_dialogue()
{
    if (action_apres_dialogue)
        action_apres_dialogue();
}

// Shows one message of the given kind and maps the button clicked back to a Reponse.
Reponse boite(Genre genre, const QString& texte, QWidget* parent)
{
    ++nombre_messages;
    // The responder gets only the kind and the text; the other fields of Demande stay empty.
    if (repondeur_installe)
        return repondeur_installe->message({genre, texte, {}, {}, {}});

    QMessageBox boite(parent);
    // Messages name students and files: shown as typed, never read as markup.
    boite.setTextFormat(Qt::PlainText);
    boite.setText(texte);
    switch (genre) {
    case Genre::Avertissement:
    case Genre::AvertissementQuestion:
        boite.setWindowTitle(QStringLiteral("Avertissement"));
        boite.setIcon(QMessageBox::Warning);
        break;
    case Genre::Erreur:
        boite.setWindowTitle(QStringLiteral("Erreur"));
        boite.setIcon(QMessageBox::Critical);
        break;
    case Genre::Question:
    case Genre::OkAnnuler:
        boite.setWindowTitle(QStringLiteral("Confirmation"));
        boite.setIcon(QMessageBox::Question);
        break;
    // Information, and any other kind passed here, land in this branch.
    default:
        boite.setWindowTitle(QStringLiteral("Information"));
        boite.setIcon(QMessageBox::Information);
        break;
    }
    QPushButton* oui = nullptr;
    QPushButton* non = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* annuler = nullptr;
    const bool oui_non = genre == Genre::Question || genre == Genre::AvertissementQuestion;
    if (oui_non) {
        oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        boite.setDefaultButton(oui);
        // Escape, or closing the box, reports the escape button as clicked.
        boite.setEscapeButton(non);
    } else if (genre == Genre::OkAnnuler) {
        ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        boite.setDefaultButton(ok);
        boite.setEscapeButton(annuler);
    } else {
        ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        // With OK as the escape button too, closing the box still reports OK.
        boite.setEscapeButton(ok);
    }
    boite.exec();
    // Anything but Oui reads as Non and anything but OK as Annuler, so only the confirming button
    // confirms.
    QAbstractButton* clique = boite.clickedButton();
    if (oui_non)
        return clique == oui ? Reponse::Oui : Reponse::Non;
    if (genre == Genre::OkAnnuler)
        return clique == ok ? Reponse::Ok : Reponse::Annuler;
    // Single-button kinds report Ok whatever closed the box.
    return Reponse::Ok;
}

}  // namespace

void installer_repondeur(Repondeur* r)
{
    repondeur_installe = r;
}

Repondeur* repondeur()
{
    return repondeur_installe;
}

int messages_montres()
{
    return nombre_messages;
}

void information(const QString& texte, QWidget* parent)
{
    boite(Genre::Information, texte, parent);
}

void avertissement(const QString& texte, QWidget* parent)
{
    boite(Genre::Avertissement, texte, parent);
}

void erreur(const QString& texte, QWidget* parent)
{
    boite(Genre::Erreur, texte, parent);
}

bool question(const QString& texte, QWidget* parent)
{
    return boite(Genre::Question, texte, parent) == Reponse::Oui;
}

bool avertissement_question(const QString& texte, QWidget* parent)
{
    return boite(Genre::AvertissementQuestion, texte, parent) == Reponse::Oui;
}

bool ok_annuler(const QString& texte, QWidget* parent)
{
    return boite(Genre::OkAnnuler, texte, parent) == Reponse::Ok;
}

QString ouvrir_fichier(const QString& titre, const QString& dossier, const QString& filtre, QWidget* parent)
{
    QString chemin;
    if (repondeur_installe) {
        // The responder sees the folder already resolved, never an empty or relative one.
        chemin = repondeur_installe->chemin({Genre::OuvrirFichier, titre, dossier_de_depart(dossier), filtre, {}});
    } else {
        QFileDialog d(parent, titre, dossier_de_depart(dossier), filtre);
        preparer_dialogue_fichiers(d);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        // A cancelled dialog, or one accepted with no file, leaves the path empty.
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().first();
    }
    signaler_fin_dialogue();
    return chemin;
}

QString enregistrer_fichier(const QString& titre, const QString& propose, const QString& filtre,
                            const QString& suffixe_defaut, QWidget* parent)
{
    // A bare name is proposed in the user's folder, a path in its own folder.
    const QFileInfo info(propose);
    const QString dossier = QDir::isAbsolutePath(propose) ? info.absolutePath() : dossier_par_defaut();
    const QString nom = info.fileName();
    QString chemin;
    if (repondeur_installe) {
        // The responder receives the whole proposed path: the folder joined to the file name.
        chemin = repondeur_installe->chemin({Genre::EnregistrerFichier, titre, QDir(dossier).filePath(nom), filtre, {}});
    } else {
        QFileDialog d(parent, titre, dossier, filtre);
        preparer_dialogue_fichiers(d);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        // The callers ask their own overwrite question, so Qt's would come on top of it.
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
        // A typed name without a suffix gets this one: "bilan" with "eva" becomes "bilan.eva".
        d.setDefaultSuffix(suffixe_defaut);
        d.setDirectory(dossier);
        d.selectFile(nom);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().first();
    }
    signaler_fin_dialogue();
    return chemin;
}

QString choisir_dossier(const QString& titre, const QString& dossier, QWidget* parent)
{
    QString chemin;
    if (repondeur_installe) {
        chemin = repondeur_installe->chemin({Genre::ChoisirDossier, titre, dossier_de_depart(dossier), {}, {}});
    } else {
        QFileDialog d(parent, titre, dossier_de_depart(dossier));
        preparer_dialogue_fichiers(d);
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly, true);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().first();
    }
    signaler_fin_dialogue();
    return chemin;
}

std::optional<QColor> choisir_couleur(const QColor& initiale, QWidget* parent)
{
    // Colour, font and modal calls return without running the after-dialog action.
    if (repondeur_installe)
        return repondeur_installe->couleur({Genre::Couleur, {}, {}, {}, {}});
    QColorDialog d(initiale, parent);
    // A rejected dialog gives nullopt; the initial colour is never returned as a choice.
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.selectedColor();
}

std::optional<QFont> choisir_police(const QFont& initiale, QWidget* parent)
{
    if (repondeur_installe)
        return repondeur_installe->police({Genre::Police, {}, {}, {}, {}});
    QFontDialog d(initiale, parent);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.selectedFont();
}

bool choisir_imprimante(QPrinter& imprimante, QWidget* parent)
{
    bool accepte = false;
    if (repondeur_installe) {
        // The responder prepares the printer itself, as the real print dialog would.
        accepte = repondeur_installe->impression({Genre::Impression, {}, {}, {}, {}}, imprimante);
    } else {
        QPrintDialog d(&imprimante, parent);
        d.setWindowTitle(QStringLiteral("Imprimer"));
        accepte = d.exec() == QDialog::Accepted;
    }
    signaler_fin_dialogue();
    return accepte;
}

QString dossier_utilisateur()
{
    return dossier_par_defaut();
}

int executer(QDialog* fenetre)
{
    if (repondeur_installe)
        return repondeur_installe->modal({Genre::Modal, fenetre->windowTitle(), {}, {}, fenetre->objectName()}, fenetre);
    return fenetre->exec();
}

QAbstractProxyModel* creer_modele_fichiers(QObject* parent)
{
    return new ModeleFichiersFrancais(parent);
}

void definir_dossier_par_defaut(SourceDossier source)
{
    source_dossier = source;
}

QString dossier_par_defaut()
{
    if (source_dossier) {
        const QString d = source_dossier();
        // The source's folder counts only when it names an existing directory; a relative one is
        // made absolute against the current directory.
        if (!d.isEmpty() && QFileInfo(d).isDir())
            return QDir(d).absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no documents location, or one that does not exist, the home folder is used.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void apres_dialogue_commun(std::function<void()> action)
{
    // Replaces any earlier action; an empty function turns the call off.
    action_apres_dialogue = std::move(action);
}

}  // namespace dialogues
