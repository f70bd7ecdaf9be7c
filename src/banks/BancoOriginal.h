#pragma once
// Banco Original, bank 212-7: CNAB 400 remittance and return. Banco Industrial do Brasil takes
// over its check digit, printed beneficiary field, payment place and code tables; the type 4
// invoice records and the nosso-número check digit's modulo 10 are shared with Banco Fibra too.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/bancoclass.h"

namespace tavro {

class TRegistro;

class TZuvoBancoOriginal : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoOriginal(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The agreement field of the header and detail records, placed from column `primeira` on, which
  // its refusals name.
  std::u16string MontarConvenio(int primeira);

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The type "20" record of the title's informative lines, when it has any.
  void MontarRegistroMensagem400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa);
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // No kind answers a code of the bank (TipoOcorrenciaToCod is the base's): a title keeps the code
  // its return file sends and reads with the bank's words for it, each monthly tariff with its own.
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;

  // --- Shared with the Industrial do Brasil and Fibra layouts -----------------------------------
  // Modulo 10, weights 2, 1, 2... from the right, a product above 9 counting as the sum of its
  // digits, 10 giving 0.
  static std::u16string DigitoModulo10(TZuvoCalcDigito& Modulo, std::u16string_view Documento);
  // The 25-digit free field: agency, wallet, operation, nosso número and its digit.
  static std::u16string CampoLivre(std::u16string_view Agencia, std::u16string_view Carteira,
                                   std::u16string_view Operacao, std::u16string_view NossoNumero,
                                   std::u16string_view Digito);
  // Type 4 records of `NotasPorRegistro` invoices each (the last one completed with empty slots);
  // appended as built, so invoice numbers keep their case.
  static void GerarRegistrosNFe(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa, int NotasPorRegistro = 3);
  // The upper-cased type "20" record of up to five message lines (69 characters each, the ones
  // missing left blank), numbered `Sequencia`.
  static std::u16string RegistroMensagens(std::span<const std::u16string> Linhas, int Sequencia);
  // The type 5 record of the title's guarantor (final beneficiary), upper-cased; `Tipo` is the
  // guarantor's kind as the bank codes it, `SemAcentos` whether its texts lose their accents.
  static std::u16string RegistroAvalista(TZuvoTitulo& ZuvoTitulo, std::u16string_view Tipo, bool SemAcentos,
                                         int Sequencia);
  // Days after the due date from which the title's fine runs (its fine date, or the day after the
  // due date when it has none or one on or before the due date); 0 without a fine. A date more than
  // 99 days on is refused.
  static int64_t DiasMulta(const TZuvoTitulo& ZuvoTitulo);
  // The first day a date of interest or fine (`Data`, as DataJurosRemessa or DataMultaRemessa give
  // it) is charged, for the records that write that day: a payment on the due date is on time, so a
  // date on or before it means the day after. 0 stays 0.
  static TDateTime DiaDaCobranca(TDateTime Data, const TZuvoTitulo& ZuvoTitulo);
  // The rejection motives at 378-383 of a refused entry, instruction or write-off.
  void LerMotivos(TZuvoTitulo& Titulo, const std::u16string& ALinha);
  // The kind-of-document code a return detail gives at 174-175; `Outros` names code 99.
  static void LerEspecieDoc(TZuvoTitulo& Titulo, const std::u16string& ALinha, const char16_t* Outros);
  static void LerCaracTitulo(TZuvoTitulo& Titulo, const std::u16string& ALinha);

 protected:
  // The header both layouts write: only the agreement field and the bank's name differ.
  void GerarHeader400(const std::u16string& Convenio, std::u16string_view NomeBanco, TStringList& ARemessa,
                      std::u16string_view NomeConvenio = u"Código da empresa");
  // The refusal of a return file of another bank.
  void ConfereBancoRetorno(const std::u16string& Header);
};

}  // namespace tavro
