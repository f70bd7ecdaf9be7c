// The one place that knows which layout class serves each bank kind, and so which layout states
// a rule of its bank that the base class does not ask of every layout.

#include <memory>

#include "core/banco.h"
#include "banks/BancoABCBrasil.h"
#include "banks/BancoAlfa.h"
#include "banks/BancoAmazonia.h"
#include "banks/BancoAthenaBradesco.h"
#include "banks/BancoBRB.h"
#include "banks/BancoBS2.h"
#include "banks/BancoBTGPactual.h"
#include "banks/BancoBanese.h"
#include "banks/BancoBanestes.h"
#include "banks/BancoBic.h"
#include "banks/BancoBradesco.h"
#include "banks/BancoBradescoMoneyPlus.h"
#include "banks/BancoBradescoSICOOB.h"
#include "banks/BancoBrasil.h"
#include "banks/BancoBrasilSICOOB.h"
#include "banks/BancoC6.h"
#include "banks/BancoCecred.h"
#include "banks/BancoCitiBank.h"
#include "banks/BancoCredisis.h"
#include "banks/BancoCresol.h"
#include "banks/BancoCresolSCRS.h"
#include "banks/BancoDaycoval.h"
#include "banks/BancoFibra.h"
#include "banks/BancoHSBC.h"
#include "banks/BancoIndustrialBrasil.h"
#include "banks/BancoInter.h"
#include "banks/BancoItau.h"
#include "banks/BancoMercantil.h"
#include "banks/BancoNordeste.h"
#include "banks/BancoOriginal.h"
#include "banks/BancoPefisa.h"
#include "banks/BancoPenseBank.h"
#include "banks/BancoPine.h"
#include "banks/BancoPineBradesco.h"
#include "banks/BancoRendimento.h"
#include "banks/BancoSafra.h"
#include "banks/BancoSafraBradesco.h"
#include "banks/BancoSantander.h"
#include "banks/BancoSicredi.h"
#include "banks/BancoSofisaItau.h"
#include "banks/BancoSofisaSantander.h"
#include "banks/BancoUnicredES.h"
#include "banks/BancoUnicredRS.h"
#include "banks/BancoUnicredSC.h"
#include "banks/BancoVotorantim.h"
#include "banks/Bancoob.h"
#include "banks/Banrisul.h"
#include "banks/CaixaEconomica.h"
#include "banks/CaixaEconomicaSICOB.h"
#include "banks/Uniprime.h"
#include "banks/UniprimeNortePR.h"

namespace tavro {

// Builds a new layout object on every call and keeps no cache, so state held in an earlier object
// is not carried over when the kind is chosen again. The caller owns the result. `owner` goes on
// to the layout's constructor as a raw pointer and its ownership stays where it was. Every path
// ends in a make_unique, so the result is never null: a failed allocation or a throwing
// constructor leaves as an exception. The derived object is later destroyed through a
// TZuvoBancoClass pointer, which needs a virtual destructor there.
std::unique_ptr<TZuvoBancoClass> CriarBancoClass(TZuvoTipoCobranca tipo, TZuvoBanco* owner) {
  using T = TZuvoTipoCobranca;
  // There is no default label, so a compiler that checks switches over enums can point out a new
  // kind that has no case. Without its case, such a kind would still compile and would get the
  // base layout instead of its bank's.
  switch (tipo) {
    // The only kinds here that share one class. `tipo` is not handed to the constructor, so the
    // type of the object does not tell which of the three was chosen: only `owner` can lead back
    // to it.
    case T::cobBancoDoBrasil:
    case T::cobBancoDoBrasilAPI:
    case T::cobBancoDoBrasilWS:
      // The API kind changes a few rules inside the layout, which asks the facade for its kind.
      return std::make_unique<TZuvoBancoBrasil>(owner);
    case T::cobSantander:
      return std::make_unique<TZuvoBancoSantander>(owner);
    case T::cobCaixaEconomica:
      return std::make_unique<TZuvoCaixaEconomica>(owner);
    case T::cobCaixaSicob:
      return std::make_unique<TZuvoCaixaEconomicaSICOB>(owner);
    case T::cobBradesco:
      return std::make_unique<TZuvoBancoBradesco>(owner);
    case T::cobItau:
      return std::make_unique<TZuvoBancoItau>(owner);
    case T::cobBancoMercantil:
      return std::make_unique<TZuvoBancoMercantil>(owner);
    // The enumerator is spelt without the final i that the class name has, so a text search for
    // one spelling can miss the other.
    case T::cobSicred:
      return std::make_unique<TZuvoBancoSicredi>(owner);
    case T::cobBancoob:
      return std::make_unique<TZuvoBancoob>(owner);
    case T::cobBanrisul:
      return std::make_unique<TZuvoBanrisul>(owner);
    case T::cobBanestes:
      return std::make_unique<TZuvoBancoBanestes>(owner);
    case T::cobHSBC:
      return std::make_unique<TZuvoBancoHSBC>(owner);
    case T::cobBancoDoNordeste:
      return std::make_unique<TZuvoBancoNordeste>(owner);
    case T::cobBRB:
      return std::make_unique<TZuvoBancoBRB>(owner);
    case T::cobBicBanco:
      return std::make_unique<TZuvoBancoBic>(owner);
    case T::cobBradescoSICOOB:
      return std::make_unique<TZuvoBancoBradescoSICOOB>(owner);
    case T::cobBancoSafra:
      return std::make_unique<TZuvoBancoSafra>(owner);
    case T::cobSafraBradesco:
      return std::make_unique<TZuvoBancoSafraBradesco>(owner);
    case T::cobBancoCECRED:
      return std::make_unique<TZuvoBancoCecred>(owner);
    case T::cobBancoDaAmazonia:
      return std::make_unique<TZuvoBancoAmazonia>(owner);
    case T::cobBancoDoBrasilSICOOB:
      return std::make_unique<TZuvoBancoBrasilSICOOB>(owner);
    // Not interchangeable with cobUniprimeNortePR: the two classes each derive straight from
    // TZuvoBancoClass, so an override changed in one does not reach the other.
    case T::cobUniprime:
      return std::make_unique<TZuvoUniprime>(owner);
    case T::cobUnicredRS:
      return std::make_unique<TZuvoBancoUnicredRS>(owner);
    case T::cobBanese:
      return std::make_unique<TZuvoBancoBanese>(owner);
    case T::cobCrediSIS:
      return std::make_unique<TZuvoBancoCredisis>(owner);
    case T::cobUnicredES:
      return std::make_unique<TZuvoBancoUnicredES>(owner);
    // A separate kind from cobBancoCresol, with its own class. The cresol functions that build the
    // remittance's nosso número and read the CNAB 400 return are also called by
    // TZuvoUniprimeNortePR, so a change to them must be checked under that kind too.
    case T::cobBancoCresolSCRS:
      return std::make_unique<TZuvoBancoCresolSCRS>(owner);
    case T::cobCitiBank:
      return std::make_unique<TZuvoBancoCitiBank>(owner);
    case T::cobBancoABCBrasil:
      return std::make_unique<TZuvoBancoABCBrasil>(owner);
    case T::cobDaycoval:
      return std::make_unique<TZuvoBancoDaycoval>(owner);
    // This layout sets bank number 84 and digit 1 in its constructor. It writes titles in CNAB 400
    // only: under CNAB 240 its title record throws, so the remittance stops at the first title.
    case T::cobUniprimeNortePR:
      return std::make_unique<TZuvoUniprimeNortePR>(owner);
    case T::cobBancoPine:
      return std::make_unique<TZuvoBancoPine>(owner);
    case T::cobBancoPineBradesco:
      return std::make_unique<TZuvoBancoPineBradesco>(owner);
    case T::cobUnicredSC:
      return std::make_unique<TZuvoBancoUnicredSC>(owner);
    case T::cobBancoAlfa:
      return std::make_unique<TZuvoBancoAlfa>(owner);
    case T::cobBancoCresol:
      return std::make_unique<TZuvoBancoCresol>(owner);
    case T::cobMoneyPlus:
      return std::make_unique<TZuvoBancoBradescoMoneyPlus>(owner);
    case T::cobBancoC6:
      return std::make_unique<TZuvoBancoC6>(owner);
    case T::cobBancoRendimento:
      return std::make_unique<TZuvoBancoRendimento>(owner);
    case T::cobBancoInter:
      return std::make_unique<TZuvoBancoInter>(owner);
    case T::cobBancoSofisaSantander:
      return std::make_unique<TZuvoBancoSofisaSantander>(owner);
    case T::cobBS2:
      return std::make_unique<TZuvoBancoBS2>(owner);
    // Unlike cobBancoDoBrasilAPI, this API kind has a class to itself.
    case T::cobPenseBankAPI:
      return std::make_unique<TZuvoBancoPenseBank>(owner);
    case T::cobBTGPactual:
      return std::make_unique<TZuvoBancoBTGPactual>(owner);
    case T::cobBancoOriginal:
      return std::make_unique<TZuvoBancoOriginal>(owner);
    case T::cobBancoVotorantim:
      return std::make_unique<TZuvoBancoVotorantim>(owner);
    case T::cobBancoPefisa:
      return std::make_unique<TZuvoBancoPefisa>(owner);
    case T::cobBancoFibra:
      return std::make_unique<TZuvoBancoFibra>(owner);
    case T::cobBancoSofisaItau:
      return std::make_unique<TZuvoBancoSofisaItau>(owner);
    case T::cobBancoIndustrialBrasil:
      return std::make_unique<TZuvoBancoIndustrialBrasil>(owner);
    case T::cobBancoAthenaBradesco:
      return std::make_unique<TZuvoBancoAthenaBradesco>(owner);
    // Listed although it builds nothing, so that the switch names this kind too. The break takes
    // it to the same return that a value matching no label reaches, such as an integer out of
    // range cast to the enum.
    case T::cobNenhum:
      break;
  }
  // No bank chosen, or a value past the last known kind: the base layout answers with its defaults.
  return std::make_unique<TZuvoBancoClass>(owner);
}

}  // namespace tavro
