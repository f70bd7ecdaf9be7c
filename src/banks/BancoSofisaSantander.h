#pragma once
// Banco Sofisa (637) titles collected through Santander, bank 033-7. CNAB 400 only: the boletos
// and type 1 records carry Santander's number, the header Sofisa's; the return reader takes files
// of either number.
//
// Sofisa-Itau (TZuvoBancoSofisaItau) writes the same remittance records with a few columns of its
// own: the header, the type 1 columns both write alike, the type 2 record and the movement codes
// live once, in namespace sofisa below.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

class TRegistro;

namespace sofisa {

// The movement table both layouts write, for either family.
TZuvoInstrucoesRemessa Instrucoes();
// The header record of both layouts, upper-cased.
std::u16string Cabecalho(const TZuvoCedente& cedente);
// The columns of the type 1 record where the two layouts differ.
struct DiferencasDetalhe {
  std::u16string nossoNumero;  // 74-86, thirteen digits
  int64_t carteira;            // 108
  std::u16string banco;        // 140-142
  std::u16string agencia;      // 143-147, the collecting agency
  std::u16string especie;      // 148-149, the code of the kind of document
  std::u16string movimento;    // 109-110, the code of the title's instruction (Instrucoes)
  std::u16string nome;         // the layout's name, in refusals
};
// Positions 1-400 of the type 1 record into `r`. The protest rule stores instruction 06 in the
// title when it asks for a protest the instructions do not name.
void EscreveDetalhe(const TZuvoCedente& cedente, TZuvoTitulo& titulo, const DiferencasDetalhe& d,
                    int64_t sequencia, TRegistro& r);
// The type 2 record (the first five message lines), or empty text for a title without message.
std::u16string RegistroMensagens(const TZuvoTitulo& titulo, int64_t sequencia);

}  // namespace sofisa

class TZuvoBancoSofisaSantander : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSofisaSantander(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Printed fields ---------------------------------------------------------------------------
  // Rewrites the title's wallet 4, 5 and 6 as 101, 102 and 201, which the remittance maps back.
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  // Santander's tables, whose returns the layout reads.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
};

}  // namespace tavro
