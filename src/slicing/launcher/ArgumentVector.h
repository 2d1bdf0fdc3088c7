#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The argument vector of an exec: the program, then the arguments in the
// local encoding, then a null. Made before a child is started, which then
// only reads it.
class ArgumentVector
{
public:
    ArgumentVector(const QByteArray& program, const QStringList& arguments) : m_words{program}
    {
        for (const QString& argument : arguments)
            m_words.push_back(argument.toLocal8Bit());
        for (QByteArray& word : m_words)
            m_pointers.push_back(word.data());
        m_pointers.push_back(nullptr);
    }
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    char** data() { return m_pointers.data(); }
    const char* program() const { return m_pointers.front(); }

private:
    std::vector<QByteArray> m_words;
    std::vector<char*> m_pointers;
};
