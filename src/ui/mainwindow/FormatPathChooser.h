#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

// Which of the two format file dialogs is asked for.
enum class FormatFileDialog { Open, Save };

// Asks the user for a format file's path; returns the chosen file's full path, or an empty
// path when the user cancels. The owner is the window the dialog runs over.
using FormatPathChooser = std::function<QString(QWidget* owner, FormatFileDialog kind)>;

// The one entry of both dialogs' filter list, and the extension it stands for.
inline constexpr char kFormatFileFilter[] =
    QT_TRANSLATE_NOOP("FormatPathChooser", "Serial Configuration Files (*.mv4)");
inline constexpr char kFormatFileExtension[] = "mv4";

// Sets a file dialog up as the open or save dialog for format files: the filter above, no
// initial name, overwrite confirmation, the platform's title and folder. The save dialog adds
// the extension to a name typed without one; the open dialog takes any name as typed, also that
// of a file that does not exist.
void SetUpFormatFileDialog(QFileDialog& dialog, FormatFileDialog kind);

// The real chooser: the platform's modal file dialog, owned by the given window, opened in the
// given folder (empty: the platform's choice).
QString ChooseFormatPath(QWidget* owner, FormatFileDialog kind, const QString& folder = QString());
