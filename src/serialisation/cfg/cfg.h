#pragma once

// All that a class needs to store itself as Cfg text:
//
//     class Lamp : public AbstractCfg {
//      public:
//       CfgEncoder Encode() override { return CfgEncoder().Add("c", color).Add_IfTrue("on", on); }
//
//       using AbstractCfg::Decode;
//       bool Decode(std::string_view tag, std::string_view data) override {
//         if (tag == "c") color = DecodeExtensions::ToColor(data);
//         else if (tag == "on") on = DecodeExtensions::ToBool(data);
//         else return false;
//         return true;
//       }

#include "serialisation/cfg/abstract_cfg.h"
#include "serialisation/cfg/cfg_decoder.h"
#include "serialisation/cfg/cfg_encoder.h"
#include "serialisation/cfg/collection_readers.h"
#include "serialisation/cfg/object_readers.h"
#include "serialisation/cfg/value_codecs.h"
