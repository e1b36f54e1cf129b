#include "nuclides/decaychainview.h"

#include <QHeaderView>

namespace nucleus {

DecayChainView::DecayChainView(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("lstDecayChain"));
    setColumnCount(Columns);
    retranslate();
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(true);
}

void DecayChainView::retranslate()
{
    setAccessibleName(tr("Decay chain"));
    setHeaderLabels({tr("Nuclide"), tr("Decay"), tr("Half-life"), tr("Share")});
}

void DecayChainView::showChain(const Chain& chain)
{
    clear();
    for (const ChainStep& step : chain.steps) {
        auto* row = new QTreeWidgetItem(this, {step.nuclide, step.modeText.isEmpty() ? tr("stable") : step.modeText,
                                               step.halfLifeText, step.branchText});
        row->setTextAlignment(HalfLife, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < Columns - 1; ++c)
        resizeColumnToContents(c);
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}

} // namespace nucleus
