/*
 * Turns an equipment row into two texts, names and values, that are drawn next to each other. Each
 * row passes through AddLine, which ends a line in both, so the columns stay level. Text added to
 * one column by another way would shift the rows below it.
 */
#include "heroes/bag/attribute_columns.h"

#include "core/global.h"
#include "resources/rows/item_rows.h"

namespace {

constexpr int kBonusPrefixText = 5300;
constexpr int kSuitBonuses = 3;

void AddLine(AttributeColumns& columns, const std::string& name, const std::string& value) {
  columns.names += name + "\r\n";
  columns.values += value + "\r\n";
}

std::string Gain(int attrType, float value) { return "+" + Global::AttrValueText(attrType, value); }

void AddHeading(AttributeColumns& columns, const std::string& heading) {
  // The empty value still adds its line break, which keeps the values below level with their
  // names.
  AddLine(columns, FormatText("<color=#FFFF00>{0}</color>", heading), "");
}

void AddBonus(AttributeColumns& columns, int nameId, int attrType, float value) {
  constexpr char kDimmed[] = "<color=#AEA189FF>{0}</color>";
  // The two columns are separate texts, so a colour tag cannot span them and each side gets its
  // own.
  AddLine(columns, FormatText(kDimmed, Global::FindString(nameId)), FormatText(kDimmed, Gain(attrType, value)));
}

void AddMainAttribute(AttributeColumns& columns, int nameId, int attrType, float value) {
  // A piece may lack an attribute; a type of 0 then adds no line to either column.
  if (attrType > 0) AddLine(columns, Global::FindString(nameId), Gain(attrType, value) + " ");
}

}  // namespace

AttributeColumns EquipmentColumns(const EquipData& piece) {
  AttributeColumns columns;
  AddMainAttribute(columns, piece.AttrTypeDes, piece.AttrType, piece.Number);
  AddMainAttribute(columns, piece.AttrTypeDes2, piece.AttrType2, piece.Number2);
  if (piece.IsSuit > 0) {
    AddHeading(columns, Global::FindString(piece.SuitName) + "(4)");
    // Bounded both ways: a row with five triggers shows three, one with two shows two.
    for (int i = 0; i < kSuitBonuses && i < std::ssize(piece.Trigger); ++i) {
      AddBonus(columns, piece.Trigger[i].SuitAttrDes, piece.Trigger[i].SuitAttr, piece.Trigger[i].SuitAttrNum);
    }
  }
  // A Job of 0 means no career bonus, and the heading is left out with it.
  if (piece.Job > 0) {
    AddHeading(columns, Global::GetString(kBonusPrefixText) + Global::GetCareerName(piece.Job));
    for (const auto& bonus : piece.JobAttr) {
      if (bonus.JobAttrDes > 0) AddBonus(columns, bonus.JobAttrDes, bonus.JobAttr, bonus.JobAttrNum);
    }
  }
  return columns;
}

AttributeColumns ArtifactColumns(const EquipData& artifact) {
  AttributeColumns columns;
  for (const auto& line : artifact.ArtAttr) {
    if (line.ArtAttrDes <= 0) continue;
    // Compared by address, because the place in the list makes it the camp's bonus and not its
    // content. Of three lines the first two are plain and the third gets the heading. If the third
    // has no text id, it is skipped and the second stays plain.
    if (&line == &artifact.ArtAttr.back()) {
      AddHeading(columns, Global::GetString(kBonusPrefixText) + Global::GetCampName(artifact.Group));
      AddBonus(columns, line.ArtAttrDes, line.ArtAttr, line.ArtAttrNum);
    } else {
      AddLine(columns, Global::FindString(line.ArtAttrDes), Gain(line.ArtAttr, line.ArtAttrNum));
    }
  }
  return columns;
}
