// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLASSFOLDERERROR_H
#define CLASSFOLDERERROR_H

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>

// Why the class-folder tool could not do what it was asked, in the
// teacher's language. Whatever raises it has changed nothing on disk.
class ClassFolderError : public std::exception
{
    Q_DECLARE_TR_FUNCTIONS(ClassFolderError)

public:
    explicit ClassFolderError(QString message)
        : text(std::move(message))
        , utf8(text.toUtf8())
    {
    }

    const QString &message() const { return text; }
    const char *what() const noexcept override { return utf8.constData(); }

    // What to tell the teacher of the exception being handled, whatever
    // was thrown: a ClassFolderError's own message, else that the tool met
    // an error it did not expect. Only for a catch block.
    static QString messageOfCurrent();

private:
    QString text;
    QByteArray utf8;
};

// Runs an action of the teacher's and shows what went wrong when it
// throws; returns whether the action was done.
using Attempt = std::function<bool(const std::function<void()> &action)>;

#endif // CLASSFOLDERERROR_H
