#pragma once
// The two trees of an explorer window: nodes that carry a StrukturRec, a model over them and
// a tree view with several nodes selectable (Ctrl, Shift), nodes that can be disabled, and
// optional lines between the folders.

#include <QAbstractItemModel>
#include <QString>
#include <QTreeView>
#include <memory>
#include <unordered_set>
#include <vector>

// What a node stands for, as it is added.
struct StrukturRec
{
    QString mappe;   // folder path; "E:" for a drive; empty for a file node
    QString filnavn; // file path for a file node, else empty
    int ID = 0;      // node kind
};

// Node kinds.
namespace nodeKind {
constexpr int mappe = 0;
constexpr int fil = 1;
constexpr int privat = 2;
constexpr int drev = 4;
constexpr int beskyttet = 5;
constexpr int ingen = 100;
} // namespace nodeKind

struct StrukturNode;

// The children of a node, in their rows. Most nodes have none: then the list takes no more
// than a pointer.
class StrukturChildren
{
public:
    using List = std::vector<std::unique_ptr<StrukturNode>>;

    bool empty() const { return !m_list || m_list->empty(); }
    std::size_t size() const { return m_list ? m_list->size() : 0; }
    const std::unique_ptr<StrukturNode> &operator[](std::size_t row) const { return (*m_list)[row]; }
    const std::unique_ptr<StrukturNode> &front() const { return m_list->front(); }
    const std::unique_ptr<StrukturNode> &back() const { return m_list->back(); }
    List::const_iterator begin() const { return m_list ? m_list->cbegin() : List::const_iterator(); }
    List::const_iterator end() const { return m_list ? m_list->cend() : List::const_iterator(); }
    List::const_reverse_iterator rbegin() const { return List::const_reverse_iterator(end()); }
    List::const_reverse_iterator rend() const { return List::const_reverse_iterator(begin()); }

    void push_back(std::unique_ptr<StrukturNode> node) { list().push_back(std::move(node)); }
    void reserve(std::size_t size) { list().reserve(size); }
    // Takes `nodes` as the whole list.
    void assign(List nodes) { list() = std::move(nodes); }
    // Gives up the whole list.
    List take()
    {
        List nodes;
        if (m_list)
            nodes = std::move(*m_list);
        m_list.reset();
        return nodes;
    }
    void clear() { m_list.reset(); }

private:
    List &list()
    {
        if (!m_list)
            m_list = std::make_unique<List>();
        return *m_list;
    }

    std::unique_ptr<List> m_list;
};

// A node stands for one folder or file. A folder's listing gives many nodes whose path is the
// folder's path followed by their text: those keep only the folder's path, shared by them all,
// so that each name is stored once. Change a node's text through the model, which keeps its
// path as it was.
struct StrukturNode
{
    QString text;
    StrukturNode *parent = nullptr;
    StrukturChildren children;
    int row = 0;
    qint16 picture = 0;
    qint8 ID = 0; // node kind
    bool enabled : 1 = true;

    QString mappe() const { return m_file ? QString() : path(); }
    QString filnavn() const { return m_file ? path() : QString(); }
    // The file's path for a file node, else the folder's.
    QString path() const { return m_inFolder ? m_path + text : m_path; }
    bool isFile() const { return m_file; }
    // The node stands for the folder or file at `path` from now on.
    void setMappe(const QString &path) { setPath(path, false); }
    void setFilnavn(const QString &path) { setPath(path, true); }
    // The node stands for its text in `folder` (its path with a backslash at the end).
    void setInFolder(const QString &folder, bool file)
    {
        m_path = folder;
        m_file = file;
        m_inFolder = true;
    }
    void setRec(const StrukturRec &rec);

private:
    void setPath(const QString &path, bool file)
    {
        m_path = path;
        m_file = file;
        m_inFolder = false;
    }

    // Bits beside `enabled`, so that a node of the file tree takes 72 bytes.
    bool m_file : 1 = false;
    bool m_inFolder : 1 = false;
    QString m_path; // the path, or with m_inFolder the folder that the text completes
};

// Which picture table a tree's picture numbers index.
enum class PictureSet { FolderTree, FileTree };

class StrukturModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    static constexpr int RecordRole = Qt::UserRole + 1;

    explicit StrukturModel(PictureSet pictures, QObject *parent = nullptr);

    StrukturNode *root() { return &m_root; }
    StrukturNode *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const StrukturNode *node) const;

    void clear();
    StrukturNode *addNode(StrukturNode *parent, const QString &text, int picture, const StrukturRec &rec);
    // A node as addNode makes it, not yet in any tree (a worker may make it).
    static std::unique_ptr<StrukturNode> makeNode(const QString &text, int picture, const StrukturRec &rec);
    // Many nodes at once under `parent` (none: the top level), for a large folder or a tree
    // made on a worker: one notice for them all. Their parent and rows are set here; their own
    // children come as they are.
    void appendChildren(StrukturNode *parent, StrukturChildren::List nodes);
    void removeChildren(StrukturNode *node);
    void setText(StrukturNode *node, const QString &text);
    void setPicture(StrukturNode *node, int picture);
    void setEnabled(StrukturNode *node, bool enabled);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // An in-place edit ended: the owner renames and sets the text it keeps.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    void textEdited(StrukturNode *node, const QString &newText);

private:
    PictureSet m_pictures;
    StrukturNode m_root;
};

class StrukturView : public QTreeView
{
    Q_OBJECT
public:
    StrukturView(PictureSet pictures, QWidget *parent = nullptr);

    StrukturModel *strukturModel() const { return m_model; }
    void clear() { m_model->clear(); }
    bool isEmpty() const;
    StrukturNode *addNode(StrukturNode *parent, const QString &text, int picture, const StrukturRec &rec)
    {
        return m_model->addNode(parent, text, picture, rec);
    }
    std::vector<StrukturNode *> topNodes() const;
    StrukturNode *firstNode() const;
    // Every node in display order (each parent before its children).
    std::vector<StrukturNode *> allNodes() const;

    // The selected node (Delphi's Selected): the current node when it is selected.
    StrukturNode *selectedNode() const;
    std::vector<StrukturNode *> selectedNodes() const;
    // The number of selected nodes.
    int selectionCount() const;
    // Makes `node` the current node and its only selection; none selects nothing.
    void selectNode(StrukturNode *node);
    void setNodeSelected(StrukturNode *node, bool selected);
    bool isNodeSelected(StrukturNode *node) const;
    void deselectAll();
    // Selects every enabled node; disabled ones stay out, as a click cannot reach them either.
    void selectAllNodes();
    // Selects exactly the enabled nodes that were not selected and returns the first of them;
    // with none, changes nothing and returns none.
    StrukturNode *invertNodeSelection();
    void expandNode(StrukturNode *node);
    void collapseNode(StrukturNode *node);
    void expandAllNodes() { expandAll(); }
    void collapseAllNodes() { collapseAll(); }
    bool isNodeExpanded(StrukturNode *node) const;
    StrukturNode *nodeAt(const QPoint &point) const;
    // Folder-tree lines between parents and children.
    void setLinjer(bool on);
    bool linjer() const { return m_linjer; }

signals:
    // The user moved the current node with the keyboard (arrows, page keys, typed letters), so
    // the window can follow as it does after a click.
    void keyboardMoved();

protected:
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The enabled nodes the selection holds, read from its ranges in one pass.
    std::unordered_set<const StrukturNode *> selectedSet() const;
    // Clears the selection and selects the enabled nodes `wanted` accepts, as ranges of
    // neighbouring rows in one call; returns the first node selected.
    template<typename Wanted> StrukturNode *selectWhere(Wanted wanted);

    StrukturModel *m_model;
    bool m_linjer = false;
};
